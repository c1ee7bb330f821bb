#!/usr/bin/perl
# Writes the fuzzer's seeds for one parser into a folder, one file each: the
# statements (translator), blocks (plsql), criteria (filtro), SMTP replies
# (smtp), delimited manager replies (edoc), SOAP answers (soap), XML texts
# (xmldoc), the e-Doc services' answers (servicos), JSON answers (json),
# HTTP answers (http), date formats (datas) or ini files (ini) written as
# string literals in the sources and tests, adjacent literals joined. The
# drivers that read several kinds take a first byte that chooses; their
# seeds are written once for each.
#   perl fuzz/seeds.pl translator|plsql|filtro|smtp|edoc|soap|xmldoc|servicos|json|http|datas|ini FOLDER
use strict;
use warnings;
use Digest::MD5 qw(md5_hex);
use File::Find;

my ($parser, $out) = @ARGV;
die "usage: seeds.pl PARSER FOLDER\n" unless $parser && $out;

my @files;
# Every area of the tree (a folder with its own CMakeLists.txt), so that a
# new area's statements seed the adapter without a change here.
my @areas = grep { -d && -f "$_/CMakeLists.txt" && !/^(?:build|fuzz)/ } glob('*');
my @roots = $parser eq 'filtro'   ? ('frame/tests')
          : $parser eq 'smtp'     ? ('platform/net')
          : $parser eq 'edoc'     ? ('edocs')
          : $parser eq 'servicos' ? ('edocs')
          : $parser eq 'json'     ? ('integrations', 'livestock', 'orders', 'invoicing', 'incoming')
          : $parser eq 'ini'      ? ('platform/os', 'platform/i18n', 'frame')
          :                         @areas;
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
      : $parser eq 'soap'       ? $text =~ /Envelope/
      : $parser eq 'xmldoc'     ? $text =~ /^\s*</ && $text =~ /<\/|\/>/
      : $parser eq 'servicos'   ? $text =~ /<(?:\w+:)?(?:Envelope|AVERBADO|ERRO|TESTE|retConsCad|infCad)\b/i || $text =~ /cStat/
      : $parser eq 'json'       ? $text =~ /^\s*[\[{]/ && $text =~ /[\]}]\s*$/
      : $parser eq 'http'       ? $text =~ /^HTTP\/1\.[01] \d{3}/
      : $parser eq 'datas'      ? $text =~ /\b(?:DD|MM|YYYY|YY|HH24|HH|MI|SS|MON|MONTH|DAY|DY|Q|WW|IW|D|J|RR|RRRR|FM|FX)\b/ && length($text) < 80
      : $parser eq 'ini'        ? $text =~ /^\s*\[[^\]]+\]/m && $text =~ /=/
      :                           $text =~ /[|;].*[|;]/s;
    next unless $keep;
    next if $seen{$text}++;
    # The drivers that read several kinds: once for each kind (and, for the
    # clients, an answer's status).
    my @prefixes = $parser eq 'servicos' ? ("\x00", "\x01", "\x02", "\x81", "\x82")
                 : $parser eq 'json'     ? ("\x00", "\x01", "\x02", "\x03", "\x08", "\x81", "\x0d")
                 : $parser eq 'ini'      ? ("\x00", "\x01")
                 :                         ('');
    my @texts = $parser eq 'datas' ? map { "$text\n$_" } ('15/03/2024', '2024-03-15 10:30:00', '15-MAR-24', '20240315')
              :                      ($text);
    for my $prefix (@prefixes) {
      for my $t (@texts) {
        my $body = $prefix . $t;
        open my $seed, '>', "$out/" . md5_hex($body) or die "$out: $!";
        print $seed $body;
        close $seed;
      }
    }
  }
}
printf "%d seeds for %s\n", scalar(keys %seen), $parser;
