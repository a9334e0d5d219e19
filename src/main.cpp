// velmora: the game. (The real-time window and the headless driver are being built.)
#include <iostream>

int main() {
  std::cerr << "velmora: not runnable yet\n";
  return 1;
}
