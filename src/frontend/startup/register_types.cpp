/*
 * Registers the start-up components in one call, Loader after the bar type it refers to.
 */
#include "frontend/startup/register_types.h"

#include "frontend/startup/loader.h"
#include "frontend/startup/loading_bar.h"
#include "frontend/startup/loading_spinner.h"

void RegisterStartupTypes() {
  LoadingBar::DeclareType();
  LoadingSpinner::DeclareType();
  Loader::DeclareType();
}
