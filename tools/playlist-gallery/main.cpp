// See CMakeLists.txt: the play-list screen against a device of a running kvsim.

#include "GalleryStart.h"

#include "App/ApplicationHelpers.h"
#include "App/FFmpegRunner.h"
#include "App/Language.h"
#include "App/NavigationController.h"
#include "Modules/Playlist/MultyListViewController.h"
#include "Modules/Playlist/PlayListEditViewController.h"
#include "Modules/Playlist/PlaylistUpload.h"
#include "Modules/Playlist/VideoListViewController.h"
#include "Modules/Playlist/PlaylistViewController.h"
#include "Util/DialogWindowController.h"
#include "Util/LegacyDialogPages.h"
#include "Util/Utils.h"

#include <Ambrel/Ambrel.h>
#include <KVConnectManager/KVConnectManager.h>

#include <QApplication>
#include <QTextStream>
#include <QTimer>

using namespace korvane;

// Connects the play-list screen to one device given by address, name and password, then drives the
// interface to the scene named on the command line. The manager's device and sockets are set up
// before the screen is made. When the screen first reports an applied status, one handler opens
// the later screens (lists, editor, videos) and another acts on the play list itself (hover, save,
// upload). The later screens are reached by a chain of timers, and each step checks that the
// expected screen is on top before it goes on. A scene that neither handler knows just leaves the
// play list showing.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    gallery::setIdentity(QStringLiteral("PlaylistGallery"));
    const QStringList args = app.arguments();
    // The count includes the program name, so four means that address, name and password are all
    // present.
    if (args.size() < 4) {
        QTextStream(stderr) << "playlist-gallery IP NAME PASSWORD [LANGUAGE] [list|hover|save|upload FILE...]\n";
        return 2;
    }
    const QString ip = args.at(1);
    const QString name = args.at(2);
    const QString password = args.at(3);
    // A tag that gives no language code falls back to English instead of stopping the program.
    const QString code = Language::codeFromTag(args.value(4, QStringLiteral("en")));
    Language::setLanguage(code.isEmpty() ? QStringLiteral("en") : code);
    // The scene is found by position, so a language has to be given before it.
    const QString scene = args.value(5, QStringLiteral("list"));

    KVConnectManager* manager = KVConnectManager::sharedManager();
    manager->setFfmpeg_mac(&korvane::ffmpeg_mac);
    manager->addDevice(name, password);
    // The device is added and then chosen by name before its address and mode are set, because the
    // lines below reach it through manager->device().
    manager->configDeviceWithWifiName(name);
    manager->device()->updateSocketConfigs({{QStringLiteral("IP"), ip}});
    manager->device()->setTargetMode(KVDevice::modeNetwork);
    manager->configSocket();
    manager->insSocket()->setShouldVerify(true);
    // Both sockets verify with the same password, but this one takes it as UTF-8 bytes and the
    // file socket as a string.
    manager->insSocket()->setVerifyData(password.toUtf8());
    manager->fileSocket()->setShouldVerify(true);
    manager->fileSocket()->setWifiPwd(password);

    auto* screen = new PlaylistViewController;
    NSNavigationController navi(screen);
    navi.resize(1000, 680);
    navi.show();
    // The later screens, each a moment after the one before has appeared.
    const auto after = [](int ms, std::function<void()> step) { QTimer::singleShot(ms, step); };
    // Asks for the top screen at the moment of the call, so a delayed step sees the screen that is
    // showing then. The reference to navi stays valid because navi lives until app.exec() has
    // returned.
    const auto topOf = [&navi] { return navi.topViewController(); };
    QObject::connect(screen, &PlaylistViewController::statusApplied, screen, [=, &navi] {
        static bool opened = false;
        if (opened || !QStringList{"lists", "editor", "alert", "picker", "videos", "delete-file", "clear-files",
                                   "files-moved"}
                           .contains(scene))
            return;
        // Set before the first timer starts, so a status applied during the wait cannot begin a
        // second chain.
        opened = true;
        screen->multyListAction();
        after(800, [=, &navi] {
            auto* lists = qobject_cast<MultyListViewController*>(topOf());
            if (!lists || scene == QLatin1String("lists"))
                return;
            if (scene == QLatin1String("videos")) {
                lists->videoBtnAction();
                return;
            }
            // "delete-file" and "clear-files" match by their endings. "files-moved" has neither
            // ending and is therefore named in full.
            if (scene.endsWith(QLatin1String("-files")) || scene.endsWith(QLatin1String("-file")) ||
                scene == QLatin1String("files-moved")) {
                lists->videoBtnAction();
                after(800, [=, &navi] {
                    auto* videos = qobject_cast<VideoListViewController*>(topOf());
                    if (!videos)
                        return;
                    // files-moved confirms the delete at once (start kvsim with the device's
                    // "reorderFilesAfterListing": 1, so that the files move meanwhile).
                    if (scene == QLatin1String("files-moved"))
                        after(300, [] {
                            // This timer is set before deleteRow(0) is called below, and the
                            // dialog is looked up only when it fires. If no dialog is open by
                            // then, or it shows another page, nothing is clicked.
                            const auto dialog = Utils::shareInstance()->dialogWC();
                            if (auto* ensure = qobject_cast<DialogEnsureViewController*>(dialog ? dialog->page() : nullptr))
                                ensure->btnOK()->click();
                        });
                    if (scene == QLatin1String("clear-files"))
                        videos->clearAction();
                    else
                        videos->deleteRow(0);
                });
                return;
            }
            // Reached by the editor, alert and picker scenes. The editor scene ends once the list
            // is open, as neither branch below applies to it.
            lists->openDetail(2);
            after(800, [=, &navi] {
                auto* editor = qobject_cast<PlayListEditViewController*>(topOf());
                if (!editor)
                    return;
                if (scene == QLatin1String("alert")) {
                    editor->nameField()->setText(QStringLiteral("a b"));
                    editor->saveAction();
                } else if (scene == QLatin1String("picker")) {
                    editor->addAction();
                    after(800, [=] {
                        if (auto* videos = qobject_cast<VideoListViewController*>(topOf())) {
                            videos->tickRow(1, true);
                            videos->tickRow(3, true);
                            // This box is cleared before the boxes of the two rows are set. A row
                            // without a cell is passed over.
                            videos->checkBox()->setChecked(false);
                            if (videos->cellAt(1))
                                videos->cellAt(1)->checkBox()->setChecked(true);
                            if (videos->cellAt(3))
                                videos->cellAt(3)->checkBox()->setChecked(true);
                        }
                    });
                }
            });
        });
    });
    // Has its own flag, separate from the one above. The scenes handled here are not in the first
    // handler's list, so the two never both act in one run.
    QObject::connect(screen, &PlaylistViewController::statusApplied, screen, [screen, scene, args] {
        static bool done = false;
        if (done)
            return;
        done = true;
        if (scene == QLatin1String("hover")) {
            if (PlayListCell* cell = screen->playList()->cellForRow(2))
                cell->mouseEntered({10, 10});
        } else if (scene == QLatin1String("save")) {
            screen->playList()->selectRow(1);
            screen->moveItem(0, false);
        } else if (scene == QLatin1String("upload")) {
            // Indexes 0 to 5 are the program, address, name, password, language and scene, so the
            // files begin at 6.
            const QStringList files = args.mid(6);
            // The chooser is replaced before the add action runs, so the action gets these paths
            // without anyone picking files.
            setFileChooser([files](QWidget*, const QStringList&) { return files; });
            screen->clickToAddFile();
        }
    });
    return app.exec();
}
