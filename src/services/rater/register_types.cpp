/*
 * Declares the rating prompt's component types to the reflection registry in one call.
 */
#include "services/rater/register_types.h"

#include "services/rater/download_manager.h"
#include "services/rater/standard_rater.h"

void RegisterRaterTypes() {
  StandardRater::DeclareType();
  Vexlo::Rater::Controller::DownloadManager::DeclareType();
}
