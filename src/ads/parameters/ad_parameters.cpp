#include "ads/parameters/ad_parameters.h"

AdParameters AdParameters::current;
