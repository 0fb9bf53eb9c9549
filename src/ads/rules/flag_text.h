#pragma once

namespace Vexlo::Ads::Internal {

// "True" or "False", as the rule texts write flags.
inline const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace Vexlo::Ads::Internal
