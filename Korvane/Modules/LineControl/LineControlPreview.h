#pragma once
// The preview of the playing entry: a picture for five seconds, a GIF for one pass of its
// frames, any other video until its end. Only the current preview's end is reported: a
// replaced player, movie or picture timer never reports again. A video that is missing or
// cannot be played reports its failure (for the screen's alert) and then its end at once,
// so the list moves on.
//
// The picture timer runs on the scheduler handed in; pause keeps its remaining time.
//
// A video that makes no progress ends all the same, with a warning in the log, so that a
// display left running never hangs on one entry (linecontrol::VideoProgressWatch): its
// position unchanged for videoStallLimit while the player plays loaded media, no playing for
// videoWaitLimit (loading, buffering), or no end videoEndMargin of playing after its duration.
// Only time the video is not paused counts; an end the player reports after that is not
// reported again.
//
// The video view is made when the first video starts, and a player with its audio output
// for each video: until then no media backend is loaded, whatever pictures and GIFs show.

#include <Ambrel/Disposable.h>
#include <Ambrel/Schedulers.h>

#include "VideoProgressWatch.h"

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
    static constexpr am::DispatchTimeInterval videoStallLimit = linecontrol::VideoProgressWatch::stallLimit;
    static constexpr am::DispatchTimeInterval videoWaitLimit = linecontrol::VideoProgressWatch::waitLimit;
    static constexpr am::DispatchTimeInterval videoEndMargin = linecontrol::VideoProgressWatch::endMargin;
    // How often a playing video's progress is looked at.
    static constexpr am::DispatchTimeInterval videoCheckPeriod = linecontrol::VideoProgressWatch::checkPeriod;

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
    bool isVideoWatchRunning() const { return m_videoWatch.isRunning(); }
    // What the watch makes of the player's state: playing only while it plays loaded media.
    static linecontrol::VideoProgressWatch::Phase videoPhase(QMediaPlayer::PlaybackState state,
                                                             QMediaPlayer::MediaStatus status);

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
    void videoExpired(quint64 generation, linecontrol::VideoProgressWatch::Verdict verdict);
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
    // The playing video's progress, and the preview the player was made for.
    linecontrol::VideoProgressWatch m_videoWatch;
    quint64 m_videoGeneration = 0;
};

} // namespace korvane
