#pragma once
// Editing one play list of the device: a new list or an existing one fetched by its name.
// Its name, its rows (play counts, moves, drags, delete, clear, rows added from the video
// list), and save, copy and rename, which store the list through the file socket.

#include "Modules/Playlist/Model/MultyListRules.h"
#include "Modules/Playlist/Model/PlayListTableModel.h"
#include "Util/RowsDevice.h"
#include "Widget/TableCell/PlayListTableView.h"

#include <KVConnectManager/KVConnect.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <optional>

namespace korvane {

class PlayListEditViewController : public QWidget, public MultyConnectProtocol, public KVConnect {
    Q_OBJECT

public:
    // Delay of the pop after a successful save or copy.
    static constexpr double kPopDelaySec = 0.25;

    explicit PlayListEditViewController(QWidget* parent = nullptr);

    std::shared_ptr<NetworkingDevice> device() const override { return m_device; }
    void setDevice(std::shared_ptr<NetworkingDevice> device) { m_device = std::move(device); }

    // configData: applied after the push.
    void configData(const EditorConfig& config);

    void saveAction();
    void copyAction();
    void clearAction();
    void addAction();
    void backAction();
    // The rows handed back by the video list, appended in that order.
    void appendRows(const QList<KVQFileInfo>& rows);

    bool isAdd() const { return m_isAdd; }
    bool isCurrent() const { return m_isCurrent; }
    std::optional<QString> originName() const { return m_originName; }
    std::optional<int> listIndex() const { return m_listIndex; }
    PlayListTableModel* rowsModel() const { return m_rows; }
    PlayListTableView* listTable() const { return m_listTable; }
    QLineEdit* nameField() const { return m_nameField; }
    QPushButton* saveBtn() const { return m_saveBtn; }
    QPushButton* copyBtn() const { return m_copyBtn; }
    QPushButton* clearBtn() const { return m_clearBtn; }
    QPushButton* addBtn() const { return m_addBtn; }
    QPushButton* backBtn() const { return m_backBtn; }

signals:
    // The fetch of the list ended (rows replaced, or failed).
    void fetchFinished(bool succeeded);

private:
    void setIsAdd(bool isAdd);
    void setIsCurrent(bool isCurrent);
    bool isNameEditable() const;
    void applyNameRule();
    // Reads the device's names, then fetches the list where its name stands now; a name
    // the device no longer has is told and the editor closes.
    void fetchListNamed(const QString& name);
    void fetchList(int index);
    // checkName: true when the name may be stored; a refusal has been shown.
    bool checkName(const QString& name, bool skipOrigin);
    // Stores the rows under name on the device they came from; done on the GUI thread.
    void upload(const QString& name, std::function<void()> done);
    // Deletes the list renamed away from, on the device named rowsDevice only.
    void deleteOldList(const QString& oldName, const QString& rowsDevice);
    // Save, copy, clear and add while the rows are the device's own.
    void enableWrites(bool writable);
    void popLater();
    void showInformation(const QString& text);
    void configureCell(PlayListCell* cell, int row);

    std::shared_ptr<NetworkingDevice> m_device;
    PlayListTableModel* m_rows = nullptr;
    // The device the rows (and the names) were read from; every write names it.
    RowsDevice* m_rowsDevice = nullptr;
    QStringList m_existingNames;
    bool m_isAdd = true;
    bool m_isCurrent = false;
    bool m_fetched = true;
    std::optional<QString> m_originName;
    std::optional<int> m_listIndex;
    QPointer<QLineEdit> m_nameField;
    QPointer<PlayListTableView> m_listTable;
    QPointer<QPushButton> m_backBtn;
    QPointer<QPushButton> m_saveBtn;
    QPointer<QPushButton> m_copyBtn;
    QPointer<QPushButton> m_clearBtn;
    QPointer<QPushButton> m_addBtn;
};

} // namespace korvane
