#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace korvane {

// The header row over the play-list table: file name, size, play count and operation.
class PlayListHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit PlayListHeaderView(QWidget* parent = nullptr);

    QWidget* contentView() const { return m_contentView; }
    void setContentView(QWidget* view) { m_contentView = view; }
    // Each label is given its text key when it is set.
    QLabel* nameLabel() const { return m_nameLabel; }
    void setNameLabel(QLabel* label);
    QLabel* sizeLabel() const { return m_sizeLabel; }
    void setSizeLabel(QLabel* label);
    QLabel* timesLabel() const { return m_timesLabel; }
    void setTimesLabel(QLabel* label);
    QLabel* operationLabel() const { return m_operationLabel; }
    void setOperationLabel(QLabel* label);

    // Loads the nib "PlayListHeaderView" and pins its contentView to the header.
    void loadContentFromNib();

    QSize sizeHint() const override { return {600, 32}; }

private:
    QPointer<QWidget> m_contentView;
    QPointer<QLabel> m_nameLabel;
    QPointer<QLabel> m_sizeLabel;
    QPointer<QLabel> m_timesLabel;
    QPointer<QLabel> m_operationLabel;
};

} // namespace korvane
