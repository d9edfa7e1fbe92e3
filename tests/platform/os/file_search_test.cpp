/*
 * Checks how a file name is looked up along an ordered list of directories, and how that list is
 * built and reordered. Most tests write small files into temporary directories, build a SearchPath
 * over them and compare the full path that Find or FindEvery gives, an empty string meaning that
 * nothing was found. The others compare the directory list itself, as it comes from the
 * environment or after Preferring. DirectoryOf links the two halves: the directory of a file
 * already found becomes the one to search first.
 */
#include "platform/os/file_search.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

TEST(SearchPath, FindsTheFirstMatchInDirectoryOrder) {
  TempDir first, second;
  first.Write("KESTFRA.RES", "1");
  second.Write("KESTENG.RES", "2");
  second.Write("KESTFRA.RES", "3");
  second.Write("kestspa.res", "4");
  second.Write("sub/KESTSUB.RES", "5");
  SearchPath search({first.path(), second.path()});

  struct Case {
    const char* name;
    std::string found;
  };
  const Case cases[] = {
      {"KESTFRA.RES", first / "KESTFRA.RES"},   // the earlier directory wins
      {"KESTENG.RES", second / "KESTENG.RES"},
      {"KestSpa.RES", second / "kestspa.res"},  // letters' case ignored
      {"KESTXXX.RES", ""},
      {"sub", ""},                              // a directory is not a file
      {"sub/KESTSUB.RES", ""},                  // names with a path are refused
      {"../KESTFRA.RES", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(search.Find(c.name), c.found) << c.name;
}

// Spelling outranks directory order: KestFra.Res in the first directory loses to KESTFRA.RES in
// the second, whichever of the two spellings is asked for. Directory order decides between copies
// of equal rank, as with the two mixed spellings of KESTNLD.
TEST(SearchPath, CapitalsOrSmallLettersAnywhereComeBeforeAnyMixOfCase) {
  TempDir first, second;
  first.Write("KestFra.Res", "1");
  second.Write("KESTFRA.RES", "2");
  first.Write("KestIta.Res", "3");
  second.Write("kestdeu.res", "4");
  first.Write("KestNld.Res", "5");
  second.Write("kestNLD.RES", "6");
  SearchPath search({first.path(), second.path()});

  struct Case {
    const char* name;
    std::string found;
  };
  const Case cases[] = {
      {"KESTFRA.RES", second / "KESTFRA.RES"},  // as given, in a later directory
      {"kestfra.res", second / "KESTFRA.RES"},  // in capitals
      {"KESTDEU.RES", second / "kestdeu.res"},  // in small letters
      {"KESTITA.RES", first / "KestIta.Res"},   // only a mix of case is there
      {"KESTNLD.RES", first / "KestNld.Res"},   // mixes in both: the earlier directory
  };
  for (const auto& c : cases) EXPECT_EQ(search.Find(c.name), c.found) << c.name;

  // Every copy, in the same order: Find's first.
  first.Write("KESTENG.RES", "7");
  second.Write("kesteng.res", "8");
  using Paths = std::vector<std::string>;
  EXPECT_EQ(FindEvery(search, "KESTENG.RES"), (Paths{first / "KESTENG.RES", second / "kesteng.res"}));
  // KestFra.Res in the first directory is left out, because mixed spellings count only when no
  // copy in one case exists. KESTNLD has nothing but mixes, so both of its copies are listed.
  EXPECT_EQ(FindEvery(search, "KESTFRA.RES"), Paths{second / "KESTFRA.RES"});
  EXPECT_EQ(FindEvery(search, "KESTNLD.RES"), (Paths{first / "KestNld.Res", second / "kestNLD.RES"}));
  EXPECT_EQ(FindEvery(search, "KESTXXX.RES"), Paths{});
}

TEST(SearchPath, AnEmptyDirectoryNameIsNotTheCurrentDirectory) {
  TempDir dir;
  dir.Write("KESTENG.RES", "1");
  // The working directory belongs to the whole process, so it is put back at the end for the tests
  // that follow. The checks in between are EXPECTs, which carry on after a failure and so still
  // reach the restore.
  std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  // The file does lie in the current directory, so an empty entry read as "." would find it and
  // fail here.
  EXPECT_EQ(SearchPath({""}).Find("KESTENG.RES"), "");
  EXPECT_EQ(SearchPath({"."}).Find("KESTENG.RES"), dir / "KESTENG.RES") << "\".\" is, expanded to a full path";
  std::filesystem::current_path(old);
}

TEST(SearchPath, SearchesTheCurrentDirectoryThenPathThenProgramThenShareBesideItThenShare) {
  // The empty entry between the two colons must add no directory, hence six in the list and not
  // seven.
  ScopedEnv path("PATH", "/first::/second");
  SearchPath search = SearchPath::FromEnvironment("/opt/kestravo/");
  const auto& dirs = search.Directories();
  // An ASSERT, since the lines below index up to dirs[5] and would read past the end of a shorter
  // list.
  ASSERT_EQ(dirs.size(), 6u);
  EXPECT_EQ(dirs[0], std::filesystem::current_path().string());
  EXPECT_EQ(dirs[1], "/first");
  EXPECT_EQ(dirs[2], "/second");
  EXPECT_EQ(dirs[3], "/opt/kestravo/");
  EXPECT_EQ(dirs[4], "/opt/share/kestravo");
  EXPECT_EQ(dirs[5], KESTRAVO_SHARE_DIR_FOR_TESTS);
}

TEST(SearchPath, PreferringPutsTheDirectoryFirstAndOnlyThere) {
  using Dirs = std::vector<std::string>;
  const SearchPath search({"/cwd", "/bin", "/opt/kestravo", "/usr/share/kestravo"});
  // The final slash does not keep "/opt/kestravo/" from matching the third entry, which moves to
  // the front and is not doubled: four directories before, four after.
  EXPECT_EQ(search.Preferring("/opt/kestravo/").Directories(),
            (Dirs{"/opt/kestravo", "/cwd", "/bin", "/usr/share/kestravo"}));
  EXPECT_EQ(search.Preferring("/cwd").Directories(), (Dirs{"/cwd", "/bin", "/opt/kestravo", "/usr/share/kestravo"}));
  // A directory not yet in the list is added in front without its final slash, so four become
  // five.
  EXPECT_EQ(search.Preferring("/elsewhere/").Directories(),
            (Dirs{"/elsewhere", "/cwd", "/bin", "/opt/kestravo", "/usr/share/kestravo"}));
  EXPECT_EQ(search.Preferring("").Directories(), search.Directories()) << "no directory is not the root";
}

// Once the first file is found, its fellows beside it are found there even
// when an earlier directory of the search holds a copy of them.
TEST(SearchPath, PreferringFindsTheFellowsBesideTheFirstFile) {
  TempDir cwd, program;
  cwd.Write("KESTFRA.RES", "1");
  program.Write("KESTENG.RES", "2");
  program.Write("KESTFRA.RES", "3");
  const SearchPath search({cwd.path(), program.path()});
  const std::string english = search.Find("KESTENG.RES");
  ASSERT_EQ(english, program / "KESTENG.RES");
  EXPECT_EQ(search.Find("KESTFRA.RES"), cwd / "KESTFRA.RES");
  // DirectoryOf leaves a slash at the end, which Preferring accepts.
  EXPECT_EQ(search.Preferring(DirectoryOf(english)).Find("KESTFRA.RES"), program / "KESTFRA.RES");
}

TEST(SearchPath, DirectoryAndFileNameParts) {
  // The slash stays with the directory, so the two parts joined give the path back: "/a/b/" +
  // "KESTENG.RES".
  EXPECT_EQ(DirectoryOf("/a/b/KESTENG.RES"), "/a/b/");
  EXPECT_EQ(DirectoryOf("KESTENG.RES"), "");
  EXPECT_EQ(FileNameOf("/a/b/KESTENG.RES"), "KESTENG.RES");
  EXPECT_EQ(FileNameOf("KESTENG.RES"), "KESTENG.RES");
}
