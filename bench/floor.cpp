// The floor of the benchmarks: writes a finished listing to standard output with one write per
// line, the least that a program flushing at every line end can do.
//
// Usage: floor LISTING
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: floor LISTING\n");
    return 2;
  }
  int fd = open(argv[1], O_RDONLY);
  struct stat status;
  if (fd < 0 || fstat(fd, &status) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  size_t size = static_cast<size_t>(status.st_size);
  if (size == 0) return 0;
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (mapped == MAP_FAILED) {
    std::perror("mmap");
    return 1;
  }
  const char* text = static_cast<const char*>(mapped);
  for (size_t start = 0; start < size;) {
    const void* newline = std::memchr(text + start, '\n', size - start);
    size_t end = newline ? static_cast<size_t>(static_cast<const char*>(newline) - text) + 1 : size;
    if (write(STDOUT_FILENO, text + start, end - start) < 0) return 1;
    start = end;
  }
  return 0;
}
