// default_ini <file>: writes the maker's recommended settings into <file>, exactly as
// the default-settings window's "メーカ推奨値に戻す" then "設定をファイルに保存" would,
// but only when nothing is there yet: a file the learner has saved (or a link or
// folder of that name) is never touched, however often the program is built again.

#include "board/default_settings.h"

#include <cstdio>
#include <sys/stat.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: default_ini <SERTAVO.INI>\n");
        return 2;
    }
    struct stat info {};
    if (lstat(argv[1], &info) == 0) return 0;
    if (!sertavo::saveDefaultIni(argv[1], sertavo::setMakerDefault())) {
        std::fprintf(stderr, "default_ini: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
