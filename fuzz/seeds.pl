#!/usr/bin/perl
# Writes the fuzzer's seeds for one parser into a folder, one file each: the
# statements (translator), blocks (plsql), criteria (filtro), SMTP replies
# (smtp) or delimited manager replies (edoc) written as string literals in
# the sources and tests, adjacent literals joined.
#   perl fuzz/seeds.pl translator|plsql|filtro|smtp|edoc FOLDER
use strict;
use warnings;
use Digest::MD5 qw(md5_hex);
use File::Find;

my ($parser, $out) = @ARGV;
die "usage: seeds.pl translator|plsql|filtro|smtp|edoc FOLDER\n" unless $parser && $out;

my @files;
# Every area of the tree (a folder with its own CMakeLists.txt), so that a
# new area's statements seed the adapter without a change here.
my @areas = grep { -d && -f "$_/CMakeLists.txt" && !/^(?:build|fuzz)/ } glob('*');
my @roots = $parser eq 'filtro' ? ('frame/tests')
          : $parser eq 'smtp'   ? ('platform/net')
          : $parser eq 'edoc'   ? ('edocs')
          :                       @areas;
find(sub { push @files, $File::Find::name if /\.(cpp|h)$/ }, @roots);

my %unescape = (n => "\n", r => "\r", t => "\t", '"' => '"', '\\' => '\\', "'" => "'");
my %seen;
for my $file (@files) {
  open my $fh, '<', $file or next;
  local $/;
  my $src = <$fh>;
  $src =~ s/'\\?"'//g;    # a quote character is no string
  while ($src =~ /R"([^(\s"]{0,16})\((.*?)\)\1"|((?:"(?:[^"\\\n]|\\.)*"\s*)+)/gs) {
    my $text;
    if (defined $2) {
      $text = $2;
    } else {
      my $run = $3;
      $text = '';
      while ($run =~ /"((?:[^"\\\n]|\\.)*)"/g) {
        (my $part = $1) =~ s/\\(.)/exists $unescape{$1} ? $unescape{$1} : $1/ge;
        $text .= $part;
      }
    }
    my $keep =
        $parser eq 'translator' ? $text =~ /^\s*(?:\/\*.*?\*\/\s*)?(?:SELECT|INSERT|UPDATE|DELETE|MERGE|WITH|CREATE|DROP|TRUNCATE|\(\s*SELECT)\b/is
      : $parser eq 'plsql'      ? $text =~ /^\s*(?:BEGIN|DECLARE)\b/is
      : $parser eq 'filtro'     ? $text =~ /(?:=|<|>|\bLIKE\b|\bBETWEEN\b|\bIS\b|\bIN\b)/i && length($text) < 400
      : $parser eq 'smtp'       ? $text =~ /^\d{3}[ -]/m
      :                           $text =~ /[|;].*[|;]/s;
    next unless $keep;
    next if $seen{$text}++;
    open my $seed, '>', "$out/" . md5_hex($text) or die "$out: $!";
    print $seed $text;
    close $seed;
  }
}
printf "%d seeds for %s\n", scalar(keys %seen), $parser;
