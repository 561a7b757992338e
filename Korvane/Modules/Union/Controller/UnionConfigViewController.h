#pragma once
// The screen of one union: its name, the grid of its devices (with each member's settings
// and play-list controls) and the strip of operation buttons read from the resource
// "UnionOperationList". The instruction operations fan out to every member with a progress
// sheet (a row per member); the members' own screens open after their connection step.

#include "Modules/Union/Model/TranscodeManager.h"
#include "Modules/Union/Model/UnionData.h"
#include "Modules/Union/Model/UnionFanOut.h"
#include "Modules/Union/Model/UnionOperation.h"
#include "Modules/Union/View/UnionContainer.h"

#include <Parvel/MultyProgressDialogController.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;

namespace korvane {

class UnionConfigViewController : public QWidget, public UnionContainerDelegate {
    Q_OBJECT

public:
    // The member screens this screen opens (the settings and play-list screens): made for
    // one device; none registered: the operator is told the function is not available.
    using MemberScreenFactory = std::function<QWidget*(std::shared_ptr<NetworkingDevice>)>;
    static void setSettingsScreenFactory(MemberScreenFactory factory);
    static void setPlaylistScreenFactory(MemberScreenFactory factory);

    static constexpr int kItemWidth = 100;
    static constexpr int kButtonHeight = 40;
    static constexpr int kFanOutSheetWidth = 640;
    // The least size a member's play-list or settings window opens at.
    static constexpr QSize kMemberWindowSize{820, 600};

    // Where a member's window opens: its own size hint, at least kMemberWindowSize, centred
    // over the union screen's window (`over`), all of it inside `available` (which wins
    // when the two disagree).
    static QRect memberWindowGeometry(const QSize& hint, const QRect& over, const QRect& available);

    explicit UnionConfigViewController(std::shared_ptr<UnionData> data, KVConnectManager* manager = nullptr,
                                       QWidget* parent = nullptr);
    ~UnionConfigViewController() override;

    const std::shared_ptr<UnionData>& data() const { return m_data; }
    UnionContainer* unionView() const { return m_unionView; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QWidget* contentView() const { return m_contentView; }
    const UnionOperationGroups& operations() const { return m_operations; }
    QList<std::shared_ptr<UnionOperation>> allOperations() const;
    // The button of an operation (by position in allOperations), or null.
    QPushButton* operationButton(qsizetype index) const;
    FanOutLimiter* limiter() const { return m_limiter; }
    MemberConnector* connector() const { return m_connector; }
    // The sheet of the running fan-out, or null.
    parvel::MultyProgressDialogController* sheet() const { return m_sheet; }
    InstructionFanOut* fanOut() const { return m_fanOut; }
    UploadFanOut* uploadFanOut() const { return m_uploadFanOut; }
    // Made on first use: the ffmpeg and ffprobe of the settings, "Transcoded" in the data folder.
    TranscodeManager* transcoder();

    // Cuts the file for the union's grid, then uploads each tile to its member.
    void cutAndUpload(const QString& path);
    // Uploads the tiles of a work folder (asking first when it was cut for another grid).
    void uploadTiles(const QString& folder);
    // Encodes the file once and uploads it to every member.
    void uploadSame(const QString& path);
    // Searches the network until the sheet is confirmed, renewing each member's address
    // from the first report of its name; confirm stores the union.
    void refreshIPAction();

    // The devices' own synchronisation, led by the union's master (nothing without one):
    // open tells the master its slaves (those with a remembered password) after connecting
    // them, close ends it, refresh asks which slaves are in step and colours the grid.
    void wifiSyncAction(bool open);
    void refreshWifiSyncAction();
    // GUI thread (callers on other threads post here).
    void setRefreshEnabled(bool enabled);
    void setWifiSyncEnabled(bool enabled);

    void perform(const std::shared_ptr<UnionOperation>& operation);
    // The delete operation's number as typed: 1 to 32767 sends number - 1; anything else nothing.
    static std::optional<qint16> deleteIndexOf(const QString& typed);
    void deleteVideoWithText(const QString& typed);
    // Centres the grid (at least 10 from the leading edge, 10 from the top) and sizes the content.
    void layoutUnionView();

    // UnionContainerDelegate
    void unionContainerDidClickItem(UnionContainer*, UnionDeviceItemView*) override {}
    void unionContainerDidClickSettingOf(UnionContainer* container, UnionDeviceItemView* item) override;
    void unionContainerDidClickNameOf(UnionContainer* container, UnionDeviceItemView* item) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildStrip();
    void layoutStrip();
    void confirmThen(std::function<void()> work);
    void sendInsForAllDevice(KVInsCode type, qint16 value);
    void sendInsMaps(InstructionFanOut::Instructions instructions);
    void startFanOut(const std::function<void(InstructionFanOut&)>& send);
    // The sheet of a fan-out, a row per member titled as given; when every member has
    // answered, each failed row says why and the sheet how many of how many failed.
    void presentFanOutSheet(MemberFanOut* fan, const QStringList& titles, const QString& name);
    void openMemberScreen(const std::shared_ptr<NetworkingDevice>& device, bool settings);
    void editAction();
    void tellUnavailable();
    void sendWifiSync(bool connected, bool open, const std::shared_ptr<NetworkingDevice>& master);
    void wifiSyncCommandAnswered(const QByteArray& answer, bool open);
    void showWifiSyncUnsupported(const std::shared_ptr<NetworkingDevice>& master);
    void setOperationsEnabled(const QList<UnionOperation::Action>& actions, bool enabled);
    void chooseFile(bool directories, const QString& startAt, std::function<void(QString)> chosen);
    void startUploads(QList<MemberUpload> uploads, const QString& heldFolder);
    // Runs a cut or a whole-file transcode of path under the transcoding sheet (its row
    // starting at firstUnits of 100); on success the sheet goes and next gets the result's
    // path, on failure the sheet stays paused and the operator is told why.
    using TranscodeRun = void (TranscodeManager::*)(const QString&, const UnionData&,
                                                    TranscodeManager::Progress, TranscodeManager::Completion);
    void transcodeThen(TranscodeRun run, const QString& path, qint64 firstUnits,
                       std::function<void(const QString&)> next);

    std::shared_ptr<UnionData> m_data;
    QPointer<KVConnectManager> m_manager;
    FanOutLimiter* m_limiter;
    MemberConnector* m_connector;
    UnionOperationGroups m_operations;
    QLabel* m_nameLabel;
    QScrollArea* m_scrollArea;
    QWidget* m_contentView;
    UnionContainer* m_unionView;
    QWidget* m_strip;
    QList<QPushButton*> m_buttons;
    QList<QWidget*> m_separators;
    bool m_laidOut = false;
    QPointer<parvel::MultyProgressDialogController> m_sheet;
    QPointer<InstructionFanOut> m_fanOut;
    QPointer<UploadFanOut> m_uploadFanOut;
    TranscodeManager* m_transcoder = nullptr;
};

} // namespace korvane
