#pragma once
// One row of the multiple-lists screen: the list's number and name, the "in use" mark on
// the device's current list, and the use, detail and delete buttons. Use and delete are
// handed to the screen, which plays or deletes the list by its name on the device its
// names came from; the row's use stays pending until the screen has the answer.

#include "Widget/TableCell/CoverCell.h"

#include <KVConnectManager/KVConnect.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace korvane {

class MultyListCell : public CoverCell, public MultyConnectProtocol, public KVConnect {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 54;

    explicit MultyListCell(QWidget* parent = nullptr);

    std::shared_ptr<NetworkingDevice> device() const override { return m_device; }
    void setDevice(std::shared_ptr<NetworkingDevice> device) { m_device = std::move(device); }

    // config(index:name:isCurrent:isDefault:)
    void config(int index, const QString& name, bool isCurrent, bool isDefault);
    int index() const { return m_index; }

    // Use pressed, with the row's index (the row is pending from then on).
    std::function<void(int index)> listUseAction;
    // Delete and detail pressed, with the row's index.
    std::function<void(int index)> listDeleteAction;
    std::function<void(int index)> listDetailAction;

    void useAction();
    void detailAction();
    // Hands the delete to the screen (never for the default list).
    void deleteAction();

    QLabel* indexLabel() const { return m_indexLabel; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QLabel* markLabel() const { return m_markLabel; }
    QPushButton* useBtn() const { return m_useBtn; }
    QPushButton* detailBtn() const { return m_detailBtn; }
    QPushButton* deleteBtn() const { return m_deleteBtn; }
    // The leading space of the detail button: 10 on the current row, else 90.
    int detailLeading() const { return m_detailLeading; }
    // A use or delete of this row is waiting for the device.
    bool isPending() const { return m_pending; }
    // A pending row's use and delete are disabled.
    void setPending(bool pending);

private:
    std::shared_ptr<NetworkingDevice> m_device;
    QPointer<QLabel> m_indexLabel;
    QPointer<QLabel> m_nameLabel;
    QPointer<QLabel> m_markLabel;
    QPointer<QPushButton> m_useBtn;
    QPointer<QPushButton> m_detailBtn;
    QPointer<QPushButton> m_deleteBtn;
    QPointer<QWidget> m_detailSpacer;
    int m_index = -1;
    int m_detailLeading = 90;
    bool m_pending = false;
    bool m_isCurrent = false;
    bool m_isDefault = false;
};

} // namespace korvane
