/*
 * Builds the page's section lists by copying a fixed template and inserting optional modules by
 * index, then answers which of them a section shows.
 */
#include "Modules/Settings/Model/SettingPage.h"

namespace korvane::settings {

Sections certainDatas()
{
    using M = FunctionModule;
    return {{M::info, M::lightAngle, M::switches, M::timer, M::angle, M::connect, M::local},
            {M::restart, M::resetMask, M::maskMove, M::maskMode, M::maskInnerOutter, M::maskRight, M::maskTop,
             M::maskLeft, M::maskBottom},
            {M::advanced}};
}

Sections buildDatas(const Capabilities& capabilities)
{
    Sections datas = certainDatas();
    // Index 6 is where local stands in the template, so a module added earlier in that list must
    // shift this number too.
    if (capabilities.is4G)
        datas[0].insert(6, FunctionModule::hotSpot);
    if (capabilities.bluetooth)
        datas[0] << FunctionModule::bluetooth << FunctionModule::volume;
    if (capabilities.rotationRate)
        datas[1].insert(1, FunctionModule::rotationRate);
    // Both insertions use index 1, so this later one pushes rotationRate to index 2: restart,
    // cutTime, rotationRate, resetMask.
    if (capabilities.cutTime)
        datas[1].insert(1, FunctionModule::cutTime);
    return datas;
}

QList<FunctionModule> shownModules(const Sections& datas, int section, bool showAdvanced)
{
    if (section < 0 || section >= datas.size())
        return {};
    if (section == kAdvancedSection && !showAdvanced)
        return {};
    return datas.at(section);
}

} // namespace korvane::settings
