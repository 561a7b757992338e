/*
 * Works out the path of the union store from a fixed file name and, after a write, shows the user
 * where an earlier store was kept.
 */
#include "Modules/Union/UnionStore.h"

#include "App/ApplicationHelpers.h"
#include "Util/Utils.h"

#include <Ambrel/Localized.h>

namespace UnionDataUtil {

QString localDataUrl()
{
    static const QString url = korvane::appFileURL(QString::fromLatin1(kFileName));
    return url;
}

} // namespace UnionDataUtil

namespace korvane {

void tellKeptAside(const UnionDataUtil::WriteResult& result)
{
    // An empty path means the write kept nothing aside, so no dialog appears.
    if (result.keptAside.isEmpty())
        return;
    Utils::shareInstance()->showDialogWithType(Utils::information,
                                               am::localized(QStringLiteral("kl_union_store_kept_aside")) +
                                                   QLatin1Char('\n') + result.keptAside,
                                               Utils::ClickAction());
}

} // namespace korvane
