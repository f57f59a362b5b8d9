// The relocation lists' benchmarks (list fill and one move), registered beside the waiting
// list's.
#pragma once

void UmplatzierungsbenchmarksAnmelden();
