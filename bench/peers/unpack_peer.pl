#!/usr/bin/perl
# A peer for the benchmarks: lists a workload's records with Perl's unpack, one print and flush
# per line, in about the layout rowsplit gives them.
#
# Usage: unpack_peer.pl WORKLOAD DATAFILE   (WORKLOAD: W1, W2, W3, W4, W4b or W1x10)
use strict;
use warnings;

my ($workload, $path) = @ARGV;
my %size = (W1 => 8, W1x10 => 8, W2 => 64, W3 => 256, W4 => 2620, W4b => 2620);
my $size = $size{$workload} or die "unknown workload $workload\n";
open(my $in, '<:raw', $path) or die "$path: $!\n";
binmode STDOUT;
$| = 1;
my $n = 0;
my $wide10 = 'C x9' x 262;
while (read($in, my $record, $size) == $size) {
  $n++;
  if ($workload eq 'W1' || $workload eq 'W1x10') {
    my ($code, $qty, $flg) = unpack('a4 s< C', $record);
    printf("%4d %s %6s %02X\r\n", $n, $code, sprintf('%06d', $qty), $flg);
  } elsif ($workload eq 'W2') {
    my ($name, $raw, $cnt, $mask, $temp, $port, $id, $addr, $total, $bits) =
        unpack('Z12 a6 C C s< S< l< L< L< a5', $record);
    my $first = unpack('N', "\0" . substr($bits, 0, 3));
    my $last = unpack('N', "\0" . substr($bits, 2, 3));
    printf("%4d %-12s %s %03d %02X %6s %05d %11s %08X %010d %d %04X %05d\r\n",
           $n, $name, uc(unpack('H*', $raw)), $cnt, $mask, sprintf('%06d', $temp), $port,
           sprintf('%011d', $id), $addr, $total, $first >> 21 & 7, $first >> 12 & 0x1FF,
           $last >> 4 & 0xFFFF);
  } elsif ($workload eq 'W3') {
    my ($a, $b, $c) = (unpack('l<', $record), unpack('x100 L<', $record),
                       unpack('x252 L<', $record));
    printf("%4d %s %11s %010d %08X\r\n", $n, uc(unpack('H*', $record)), sprintf('%011d', $a),
           $b, $c);
  } else {
    my @values = $workload eq 'W4' ? unpack('C2620', $record) : unpack($wide10, $record);
    print(sprintf('%4d', $n), join('', map { sprintf('  %03d', $_) } @values), "\r\n");
  }
}
