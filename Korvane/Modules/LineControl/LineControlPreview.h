#pragma once
// The preview of the playing entry: a picture for five seconds, a GIF for one pass of its
// frames, any other video until its end. Only the current preview's end is reported: a
// replaced player, movie or picture timer never reports again. A video that is missing or
// cannot be played reports its failure (for the screen's alert) and then its end at once,
// so the list moves on.
//
// The picture timer runs on the scheduler handed in; pause keeps its remaining time.
//
// A video that stops making progress while it plays ends all the same, with a warning in the
// log, so that a display left running never hangs on one entry: its position unchanged for
// videoStallLimit while it is meant to play (the player playing, loading, or stopped without
// reporting its end), or no end videoEndMargin after its duration. Both count on the same scheduler, only while the video is not paused; an end the
// player reports after that is not reported again.
//
// The video view is made when the first video starts, and a player with its audio output
// for each video: until then no media backend is loaded, whatever pictures and GIFs show.

#include <Ambrel/Disposable.h>
#include <Ambrel/Schedulers.h>

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QVideoWidget>
#include <QWidget>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QMovie>


class QStackedLayout;

namespace korvane {

// The video view; wheel events go on to the parent, so the player never scrolls.
class NoMousePlayView : public QVideoWidget {
    Q_OBJECT

public:
    using QVideoWidget::QVideoWidget;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

class LineControlPreview : public QWidget {
    Q_OBJECT

public:
    enum class Failure { missing, unplayable };
    static constexpr am::DispatchTimeInterval pictureDuration = std::chrono::seconds(5);
    static constexpr am::DispatchTimeInterval videoStallLimit = std::chrono::seconds(5);
    static constexpr am::DispatchTimeInterval videoEndMargin = std::chrono::seconds(5);
    // How often a playing video's progress is looked at.
    static constexpr am::DispatchTimeInterval videoCheckPeriod = std::chrono::milliseconds(500);

    explicit LineControlPreview(am::SchedulerPtr scheduler, QWidget* parent = nullptr);
    ~LineControlPreview() override;

    // Qt's gstreamer media backend cannot show video here; the ffmpeg one is chosen unless
    // the environment names one. Runs before the first media object.
    static void selectMediaBackend();
    // A picture: the extension is one of the picture types, letter for letter.
    static bool isPicture(const QUrl& url);
    static bool isGif(const QUrl& url);

    // Starts the preview of a file (replacing the one before).
    void showItem(const QUrl& url);
    // A row out of range: the picture timer stops; whatever is shown stays.
    void stopPictureTimer();
    void pausePreview();
    void resumePreview();

    QLabel* imageView() const { return m_imageView; }
    // None until the first video starts.
    NoMousePlayView* playView() const { return m_playView; }
    QMediaPlayer* player() const { return m_player; }
    QMovie* movie() const { return m_movie; }
    bool isShowingPicture() const;
    bool isPictureTimerRunning() const { return !m_pictureWait.isDisposed(); }
    bool isVideoWatchRunning() const { return !m_videoWatch.isDisposed(); }

signals:
    void failed(korvane::LineControlPreview::Failure failure);
    void ended();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void clearMedia();
    void showPicture(const QPixmap& pixmap);
    void startPictureTimer(am::DispatchTimeInterval duration);
    void startGif(const QString& path);
    void startVideo(const QUrl& url);
    void showPlayView();
    void startVideoWatch();
    void checkVideoProgress(quint64 generation);
    void finish(quint64 generation);
    void fail(quint64 generation, Failure failure);
    void rescale();

    am::SchedulerPtr m_scheduler;
    QStackedLayout* m_stack = nullptr;
    QPointer<QLabel> m_imageView;
    QPointer<NoMousePlayView> m_playView;
    QPointer<QMediaPlayer> m_player;
    QPointer<QAudioOutput> m_audio;
    QPointer<QMovie> m_movie;
    QPixmap m_pixmap;
    quint64 m_generation = 0;
    quint64 m_endedGeneration = 0;
    // The picture timer: the time left, and when it last started counting.
    am::Disposable m_pictureWait;
    am::DispatchTimeInterval m_pictureLeft{0};
    am::DispatchTimeInterval m_pictureStarted{0};
    bool m_picturePaused = false;
    int m_lastGifFrame = -1;
    // The video's progress check: the position last seen, how long it has stood still, and
    // how long the video has been let play.
    am::Disposable m_videoWatch;
    quint64 m_videoGeneration = 0; // the preview the player was made for
    qint64 m_videoPosition = -1;
    am::DispatchTimeInterval m_videoStill{0};
    am::DispatchTimeInterval m_videoPlayed{0};
};

} // namespace korvane
