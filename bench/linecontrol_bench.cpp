// Line-control screen: how a long play list affects the two actions that reload the table,
// a single click on a row (from the click to the table reloaded with the highlight moved)
// and the start of a preview. Each is timed on a 2,000-entry list and, as the baseline in
// the same run, on a 20-entry list. The last line is "linecontrol: ratio <x>", the long
// list's time over the short list's (the aim is below 2).
//   cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build/rel --target linecontrol_bench && build/rel/bench/linecontrol_bench

#include "Modules/LineControl/LineControlPalyItemCell.h"
#include "Modules/LineControl/LineControlPlaylistView.h"
#include "Modules/LineControl/LineControlViewController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace korvane;

namespace {

struct Timing {
    double clickUs = 0;
    double previewUs = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

Timing measure(int entries, const QString& picture, const QString& playlistPath)
{
    auto time = std::make_shared<am::VirtualTimeScheduler>();
    QWidget window;
    window.resize(1100, 800);
    auto* screen = new LineControlViewController(time, WallClock::system(), playlistPath, &window);
    (new QVBoxLayout(&window))->addWidget(screen);
    window.show();
    QList<QUrl> urls;
    for (int i = 0; i < entries; ++i)
        urls << QUrl::fromLocalFile(picture);
    screen->viewModel()->replace(urls);
    QCoreApplication::processEvents();

    constexpr int rounds = 300;
    std::vector<double> clicks;
    std::vector<double> previews;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        // A click on one of the rows in view, alternating so the highlight always moves.
        const qint64 top = screen->tableView()->verticalScrollBar()->value() / LineControlPlaylistView::rowHeight;
        LineControlPalyItemCell* cell = screen->tableView()->cellForRow(top + i % 2);
        if (!cell) {
            std::fprintf(stderr, "no row in view\n");
            std::exit(1);
        }
        timer.start();
        emit cell->mouseClicked(1);
        clicks.push_back(double(timer.nsecsElapsed()) / 1000.0);

        // A preview start somewhere in the list (the table follows the playing row).
        const qint64 row = (qint64(i) * 7919) % entries;
        timer.start();
        screen->showPlayingItem(row);
        previews.push_back(double(timer.nsecsElapsed()) / 1000.0);
        QCoreApplication::processEvents();
    }
    return {median(clicks), median(previews)};
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString picture = dir.filePath("frame.png");
    image.save(picture);
    const QString playlistPath = dir.filePath("line_control_playlist.json");

    measure(20, picture, playlistPath); // warm-up
    const Timing small = measure(20, picture, playlistPath);
    const Timing large = measure(2000, picture, playlistPath);
    std::printf("20 entries:    click %.1f us, preview start %.1f us\n", small.clickUs, small.previewUs);
    std::printf("2000 entries:  click %.1f us, preview start %.1f us\n", large.clickUs, large.previewUs);
    const double ratio = (large.clickUs + large.previewUs) / (small.clickUs + small.previewUs);
    std::printf("linecontrol: ratio %.2f\n", ratio);
    return 0;
}
