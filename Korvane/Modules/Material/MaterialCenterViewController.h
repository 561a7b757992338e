#pragma once
// The sample-video screen (row 3 of the home screen): five sample videos that come with
// the application. Pressing one asks where to save a copy (proposing "<name>.mp4" in the
// Downloads folder) and writes it there, to be uploaded to a device later. It talks to no
// device. A failed save is shown to the user.

#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAbstractButton;

namespace korvane {

class MaterialCenterViewController : public QWidget {
    Q_OBJECT

public:
    explicit MaterialCenterViewController(QWidget* parent = nullptr);

    // The resource names of the videos; a button's tag indexes this list.
    const QStringList& videos() const { return m_videos; }
    // The resource of a video name (":/samples/<name>.mp4").
    static QString resourcePath(const QString& name);

    QAbstractButton* fishBtn() const { return m_buttons.value(0); }
    QAbstractButton* ringBtn() const { return m_buttons.value(1); }
    QAbstractButton* hulkBtn() const { return m_buttons.value(2); }
    QAbstractButton* loopBtn() const { return m_buttons.value(3); }
    QAbstractButton* diamondBtn() const { return m_buttons.value(4); }

    // The action of all five buttons: opens the save dialog for the video at the button's
    // tag (its "tag" property). A tag outside the list does nothing.
    void btnAction(QAbstractButton* button);
    // The save dialog of the last press while it is open.
    QFileDialog* savePanel() const { return m_savePanel; }

    // Writes the video to the path, replacing a file there. On failure returns false and
    // puts the reason (for the log) in *error.
    static bool saveVideo(const QString& name, const QString& path, QString* error = nullptr);

private:
    void saveChosen(const QString& name, const QString& path);

    QStringList m_videos;
    QList<QAbstractButton*> m_buttons;
    QPointer<QFileDialog> m_savePanel;
};

} // namespace korvane
