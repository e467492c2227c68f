#include "framework/Slider.h"

// Every rule of the plain slider is the shared one (framework/SliderBase.cpp).
