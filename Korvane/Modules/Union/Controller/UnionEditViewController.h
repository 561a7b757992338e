#pragma once
// The union editor: name, rows, columns and the reverse check box; a search for devices on
// the local network; a grid into which found devices are placed by clicking a found row,
// then a cell. Saving asks which placed device is the master, writes the union to the
// store and hands it to the opener.

#include "Modules/Union/UnionStore.h"
#include "Modules/Union/View/UnionContainer.h"
#include "Widget/Dialog/Controller/ComboBoxDialogController.h"
#include "Widget/TableCell/SelectableCoverCell.h"

#include <KVSocket/KVTypes.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;

namespace korvane {

class CircleProgressView;

class UnionDeviceCell : public SelectableCoverCell {
    Q_OBJECT

public:
    explicit UnionDeviceCell(QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_nameLabel; }

private:
    QLabel* m_nameLabel;
};

class UnionEditViewController : public QWidget, public UnionContainerDelegate {
    Q_OBJECT

public:
    using SaveCompletion = std::function<void(std::shared_ptr<UnionData>)>;

    // The editor accepts 1 to this many rows and columns.
    static constexpr int kMaxCount = 16;
    static constexpr int kRowHeight = 30;
    static constexpr double kSearchSeconds = 5.0;

    // No union: a new one (stored at the store's location).
    explicit UnionEditViewController(std::shared_ptr<UnionData> data = nullptr,
                                     SaveCompletion saveCompletion = {}, QWidget* parent = nullptr);
    ~UnionEditViewController() override;

    const QString& url() const { return m_url; }
    const std::shared_ptr<UnionData>& data() const { return m_data; }
    const QList<std::shared_ptr<NetworkingDevice>>& searchedDevices() const { return m_searchedDevices; }
    int selectedRow() const { return m_selectedRow; }
    std::shared_ptr<NetworkingDevice> selectedDevice() const;
    UnionContainer* container() const { return m_container; }
    QTableWidget* table() const { return m_table; }
    QLineEdit* nameTF() const { return m_nameTF; }
    QLineEdit* rowTF() const { return m_rowTF; }
    QLineEdit* colomnTF() const { return m_colomnTF; }
    QCheckBox* reverseCheckBox() const { return m_reverseCheckBox; }
    QPushButton* searchBtn() const { return m_searchBtn; }
    QPushButton* saveBtn() const { return m_saveBtn; }
    QPushButton* cancelBtn() const { return m_cancelBtn; }
    CircleProgressView* indicator() const { return m_indicator; }
    QWidget* contentView() const { return m_contentView; }
    // The open master picker, or null.
    ComboBoxDialogController* masterPicker() const { return m_picker; }

    void searchDevices();
    // A row or column field was edited: resizes the grid (a count outside 1..16 is refused).
    // A size that would leave placed devices out asks first, naming them; cancel puts the
    // field back to the grid's size.
    void applyRowColomn(QLineEdit* field);
    // The names of the placed devices a grid of rows x columns would leave out, row by row.
    QStringList devicesOutside(int rows, int columns) const;
    void toggleReverse();
    // Checks the inputs, then asks for the master below the save button.
    void chooseMaster();
    // Builds the union from the inputs and the grid and stores it; none: no master.
    bool saveUnion(const std::optional<QString>& masterName);
    void back();
    // Selects a row of the found devices (-1: none).
    void selectRow(int row);

    // UnionContainerDelegate
    void unionContainerDidClickItem(UnionContainer* container, UnionDeviceItemView* item) override;
    void unionContainerDidClickSettingOf(UnionContainer*, UnionDeviceItemView*) override {}
    void unionContainerDidClickNameOf(UnionContainer*, UnionDeviceItemView*) override {}

private:
    void setupUI();
    void showSearching();
    void hideSearching();
    void searchFinished(const QList<KVDeviceEntry>& found);
    void reloadTable();
    void fitContentView();
    // Gives the grid this size, asking first when placed devices would leave it; then runs
    // `then` (not when the operator cancels).
    void resizeGrid(int rows, int columns, std::function<void()> then);
    void showMasterPicker();
    // The count in a field when it is a whole number from 1 to 16.
    static std::optional<int> countIn(const QLineEdit* field);
    void refuse(const QString& key);

    QString m_url;
    std::shared_ptr<UnionData> m_data;
    SaveCompletion m_saveCompletion;
    QList<std::shared_ptr<NetworkingDevice>> m_searchedDevices;
    int m_selectedRow = -1;
    bool m_searching = false;
    bool m_askingResize = false;

    QLineEdit* m_nameTF;
    QLineEdit* m_rowTF;
    QLineEdit* m_colomnTF;
    QCheckBox* m_reverseCheckBox;
    QPushButton* m_searchBtn;
    CircleProgressView* m_indicator;
    QTableWidget* m_table;
    QScrollArea* m_scrollArea;
    QWidget* m_contentView;
    UnionContainer* m_container = nullptr;
    QPushButton* m_saveBtn;
    QPushButton* m_cancelBtn;
    QPointer<ComboBoxDialogController> m_picker;
};

} // namespace korvane
