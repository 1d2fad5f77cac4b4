#pragma once

#include <QByteArray>

struct Mix_Chunk;

// A sound effect lasts a moment; a longer image is not played, as the check
// waits for the sound to end before it shows its verdict.
constexpr int MaxEffectMs = 10000;

// Decodes a WAV sound image for the mixer, which must be open, or gives
// nothing: for an image that is no WAV, that cannot be read, or that would play
// longer than MaxEffectMs. The caller frees the chunk with Mix_FreeChunk.
Mix_Chunk* LaadEffect(const QByteArray& beeld);

// How long a decoded chunk plays on the open mixer, in ms.
int EffectDuur(const Mix_Chunk* stuk);
