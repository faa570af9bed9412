// A Windows game signed after packing, as code signing does it (a certificate table appended to the
// .exe), still plays and still reads as a game.
#include "tests/support/child_process.h"
#include "tests/windows_player/wine_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace quor {
namespace {

using ::testing::HasSubstr;

// Builds one example into a Windows .exe, signs a copy with a throwaway key, and holds the two
// against each other: the picture each renders, the project data dumped from each, and the size of
// a game packed anew from the signed copy. Each step reads files that earlier ones left in the
// Wine session, so a failed build or signing ends the test at once.
const std::string Tool = QUOR_BUILD_DIR "/quor";

TEST(SignedWindowsGame, PlaysAndReadsAsTheUnsignedOneDoes) {
  START_WINE_SESSION(Wine);
  if (!test::ProgramAvailable("osslsigncode") || !test::ProgramAvailable("openssl"))
    GTEST_SKIP() << "osslsigncode or openssl is not installed";
  const std::string Source = QUOR_SOURCE_DIR "/examples/shapes.xml";
  const std::string Game = Wine->File("shapes.exe"), Signed = Wine->File("signed.exe");
  const std::string Key = Wine->File("key.pem"), Certificate = Wine->File("certificate.pem");
  const test::TProgramResult Build = test::RunProgram({Tool, "build", "--windows", Source, "-o", Game});
  ASSERT_EQ(Build.ExitStatus, 0) << Build.Errors;
  // The -nodes option leaves the key unencrypted, so the signing step needs no passphrase. The
  // certificate signs itself and is made anew on each run, so two days of validity are enough.
  const test::TProgramResult MakeCertificate = test::RunProgram(
      {"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=Quor test", "-days", "2",
       "-keyout", Key, "-out", Certificate});
  ASSERT_EQ(MakeCertificate.ExitStatus, 0) << MakeCertificate.Errors;
  const test::TProgramResult Sign = test::RunProgram(
      {"osslsigncode", "sign", "-certs", Certificate, "-key", Key, "-n", "Shapes", "-in", Game, "-out", Signed});
  ASSERT_EQ(Sign.ExitStatus, 0) << Sign.Output << Sign.Errors;
  // Without this growth the comparisons below could pass on a file that signing had left
  // unchanged.
  ASSERT_GT(std::filesystem::file_size(Signed), std::filesystem::file_size(Game)) << "a certificate table was appended";
  const test::TProgramResult Extracted =
      test::RunProgram({"osslsigncode", "extract-signature", "-in", Signed, "-out", Wine->File("signature.der")});
  ASSERT_EQ(Extracted.ExitStatus, 0) << "signed as Windows reads signatures: " << Extracted.Output << Extracted.Errors;

  const test::TProgramResult Run =
      Wine->Run(Signed, {"--frames", "3", "--out", Wine->File("signed.ppm")});
  EXPECT_EQ(Run.ExitStatus, 0) << Run.Errors;
  ASSERT_EQ(Wine->Run(Game, {"--frames", "3", "--out", Wine->File("unsigned.ppm")}).ExitStatus, 0);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole pictures into the log.
  EXPECT_TRUE(test::ReadTextFile(Wine->File("signed.ppm")) == test::ReadTextFile(Wine->File("unsigned.ppm")));

  const test::TProgramResult Dump = test::RunProgram({Tool, "dump", Signed});
  EXPECT_EQ(Dump.ExitStatus, 0) << Dump.Errors;
  EXPECT_EQ(Dump.Output, test::RunProgram({Tool, "dump", Game}).Output);
  // Packing the signed game again replaces its project and drops the signature, which no longer fits.
  const test::TProgramResult Repack =
      test::RunProgram({Tool, "build", "--windows", Source, "--player", Signed, "-o", Wine->File("repacked.exe")});
  EXPECT_EQ(Repack.ExitStatus, 0) << Repack.Errors;
  // The signed file was larger than the unsigned one, so a leftover certificate table or second
  // project would show here as extra bytes.
  EXPECT_EQ(std::filesystem::file_size(Wine->File("repacked.exe")), std::filesystem::file_size(Game));
}

} // namespace
} // namespace quor
