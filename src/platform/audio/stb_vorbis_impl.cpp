// The Ogg Vorbis decoder is a single-file library; its implementation is compiled here, once.
#include <stb_vorbis.h>
