// Keeps a source folder that has no sources yet a valid library.
