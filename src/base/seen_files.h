// The bytes a writer remembers of the semester's files (files.h), kept aside while
// every file is read again: a reading that fails leaves the model as it was, so
// what is remembered of its files must stay as it was too.
#pragma once

class RereadingFiles {
public:
    RereadingFiles();
    ~RereadingFiles();  // without Done(): back as before
    RereadingFiles(const RereadingFiles&) = delete;
    RereadingFiles& operator=(const RereadingFiles&) = delete;
    void Done();  // the model read now replaces the old one

private:
    struct Kept;
    Kept* kept_;
};
