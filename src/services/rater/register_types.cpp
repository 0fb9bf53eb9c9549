#include "services/rater/register_types.h"

#include "platform/reflect/type_registry.h"
#include "services/rater/download_manager.h"
#include "services/rater/standard_rater.h"

void RegisterRaterTypes() {
  engine::Reflect<StandardRater>("StandardRater").Base<engine::Behaviour>();
  engine::Reflect<Vexlo::Rater::Controller::DownloadManager>("DownloadManager")
      .Base<engine::Behaviour>();
}
