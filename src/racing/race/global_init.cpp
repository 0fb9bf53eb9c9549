#include "racing/race/global_init.h"

std::function<void()> GlobalInit::init;
std::function<void()> GlobalInit::lateInit;
