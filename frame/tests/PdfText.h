#pragma once
// Reads a rendered PDF back as text with pdftotext, for tests that check
// what a printed report says.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace vorta {

// Runs a program (no shell) and returns what it wrote to standard output.
inline std::string RunAndRead(std::vector<std::string> argv) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(pipeFds[0]);
  if (rc == 0) waitpid(pid, nullptr, 0);
  return out;
}

// The text of a PDF file, laid out as on the page.
inline std::string PdfFileText(const std::string& path) {
  return RunAndRead({"pdftotext", "-layout", path, "-"});
}

// The text of PDF bytes held in memory.
inline std::string PdfText(const std::string& pdfBytes) {
  char path[] = "/tmp/vorta-pdftext-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) return {};
  close(fd);
  std::ofstream(path, std::ios::binary) << pdfBytes;
  std::string text = PdfFileText(path);
  std::remove(path);
  return text;
}

}  // namespace vorta
