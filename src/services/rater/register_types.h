/*
 * Gives start-up code one entry point for registering the rater's types.
 */
#pragma once

void RegisterRaterTypes();
