/*
 * Sends bytes to the port named in the settings, either appended to a file or handed to the
 * spooler. PrintText first asks CheckPrinter, which turns a PrinterStatus other than ready into an
 * error box, then joins the decoded initialisation string and the text and passes both to Send.
 * Send can still fail after a good check, so its error text goes into a box of its own.
 * SendPrinterString makes no such check and leaves reporting to its caller.
 */
#include "ui/printer.h"

#include <unistd.h>

#include "platform/os/print_spooler.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kPrinterPercentSOffKey = 577;     // "The printer on %s is off line."
constexpr int kNoPrintSpoolerInstallKey = 751;  // "No print spooler: install lp (package cups-client), or give"

}  // namespace

bool IsFilePort(std::string_view port) { return port.find('/') != std::string_view::npos; }

namespace {

bool IsSpoolerPort(std::string_view port) { return port == "LPT1" || port == "LPT2" || port == "LPT3"; }

// An existing file needs write permission itself; a new one needs write and search permission on
// its directory, because it has to be created there. "/tmp/out.txt" checks "/tmp", and "/out.txt"
// leaves an empty directory part, which stands for the root. The path must hold a "/", as
// IsFilePort has established in PrinterStatus.
bool FileWritable(const std::string& path) {
  if (access(path.c_str(), F_OK) == 0) return access(path.c_str(), W_OK) == 0;
  std::string dir = path.substr(0, path.rfind('/'));
  return access(dir.empty() ? "/" : dir.c_str(), W_OK | X_OK) == 0;
}

// A file that cannot be written has status 5 and an unknown port 0, so both take the default text,
// 577. Status 7 does not get here, since CheckPrinter returns before asking for a message.
int MessageKeyFor(std::uint8_t code) {
  switch (code) {
    case 2: return 578;
    case 4:
    case 6: return 579;
    default: return code >= 8 ? 580 : 577;  // 0, 1, 3 and 5
  }
}

bool Send(std::string_view bytes, std::string* error) {
  const std::string& port = CurrentSettings().PrinterPort;
  if (IsFilePort(port)) return AppendToFile(port, bytes, error);
  // An unknown port and a spooler that is not found both leave this empty, so they share the error
  // below.
  std::string spooler = IsSpoolerPort(port) ? FindSpooler() : std::string();
  if (spooler.empty()) {
    if (error) *error = "no print spooler for " + port;
    return false;
  }
  return SendToSpooler(spooler, bytes, error);
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "\n" that already follows a "\r" gets no second one: "a\nb\r\n" becomes "a\r\nb\r\n".
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace

std::uint8_t PrinterStatus(std::string_view port) {
  if (IsFilePort(port)) return FileWritable(std::string(port)) ? psReady : psNotBusy | psNoError;
  if (IsSpoolerPort(port) && !FindSpooler().empty()) return psReady;
  return 0;
}

bool CheckPrinter(Interaction& ui) {
  const std::string& port = CurrentSettings().PrinterPort;
  std::uint8_t code = PrinterStatus(port);
  if (code == psReady) return true;
  if (IsSpoolerPort(port)) {
    // The port is fine; what is missing is the program that prints.
    ui.MessageBox(GetStr(kNoPrintSpoolerInstallKey), mfError | mfOKButton);
    return false;
  }
  ui.MessageBox("\x03" + FormatStr(GetStr(MessageKeyFor(code)), port), mfError | mfOKButton);
  return false;
}

std::string DecodePrinterEscapes(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    // For a backslash at the very end, i + 1 equals the size, which substr accepts and answers
    // with an empty view. In "\027E" the code is "027", read as decimal 27, and the "E" is then
    // copied as it stands.
    std::string_view code = s.substr(i + 1, 3);
    out += static_cast<char>(static_cast<unsigned char>(StrToInt(code) & 0xFF));
    i += code.size();
  }
  return out;
}

bool SendPrinterString(std::string_view s, std::string* error) { return Send(DecodePrinterEscapes(s), error); }

bool PrintText(std::string_view text, Interaction& ui) {
  if (!CheckPrinter(ui)) return false;
  // Line ends are changed in the text alone; a byte 10 decoded from the initialisation string must
  // reach the printer without a "\r" added.
  std::string job = DecodePrinterEscapes(CurrentSettings().PrinterInit) + WithCrLf(text);
  std::string error;
  const std::string& port = CurrentSettings().PrinterPort;
  if (Send(job, &error)) {
    ui.MessageBox("\x03" + FormatStr(GetStr(IsFilePort(port) ? 1210 : 1211), port), mfInformation | mfOKButton);
    return true;
  }
  ui.MessageBox("\x03" + FormatStr(GetStr(kPrinterPercentSOffKey), port) + "\n\x03" + error, mfError | mfOKButton);
  return false;
}
