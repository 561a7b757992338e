#pragma once
// Where the application keeps its unions, and what the screens tell the operator about
// the store.

#include "Modules/Union/Model/UnionDataUtil.h"

namespace UnionDataUtil {
// "unionList.txt" in the application's data folder; worked out once per process.
QString localDataUrl();
} // namespace UnionDataUtil

namespace korvane {

// After a write that kept an earlier store aside: says where (a legacy information dialog).
void tellKeptAside(const UnionDataUtil::WriteResult& result);

} // namespace korvane
