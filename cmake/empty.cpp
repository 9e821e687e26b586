// Placeholder source for a library that has nothing else yet.
