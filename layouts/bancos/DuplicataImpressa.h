#pragma once
// What the duplicata forms share: the titles of the notes handed over (with
// the notes without titles of commissioned shipments), the amount in words cut
// into the form's lines, the printed mark, the dates as the forms write them,
// and the text file that goes to the character printer as it stands.
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"

namespace vorta {

class TF_Nota_Faturada;
class TQuery;

// Opens Q_Impressao_Duplicata over sql_impressao_duplicata for the notes of
// key 0 in note order; when that gives nothing and the current note's
// shipment has commissioned orders, over the notes without titles instead,
// for this run only (the form's base text stays). Positioned on the first row.
TQuery& AbreDuplicatasDasNotas(TF_Nota_Faturada& f);
// Closes the form's query, puts the layout's own statement in its place and
// opens it on its first row.
TQuery& ReabreCom(TQuery& q, const std::string& SQL);
// True when the current note's shipment has orders whose representative is
// paid by commission type 3.
bool RomaneioComissionado(TF_Nota_Faturada& f);

// The amount in words in three slices of 90 characters (texto1..texto3), for
// the text-file forms.
void ExtensoEmLinhas(TF_Nota_Faturada& f, double Valor);
// The amount in words and a trail of asterisks in three slices of 43, for
// the positioned forms: every slice is filled.
void ExtensoPreenchido(TF_Nota_Faturada& f, double Valor);
// A slice as the positioned forms print it: cleaned and upper-cased.
std::string FaixaExtenso(const std::string& Faixa);

// Marks the title's duplicata printed; one already printed stays as it is.
void MarcaDuplicataImpressa(double SequencialTituloReceber);

// "15 DE MARçO DE 2024": the month's name with a to z upper-cased, as every
// upper-casing of these forms does (accented letters stay as they are).
std::string DataPorExtenso(TDateTime Data);
// A date column as a short date; empty when the column is.
std::string DataCurta(TQuery& q, const char* Coluna);
// The due date, or "C/Apresen." when it falls on the emission day.
std::string VencimentoOuApresentacao(TQuery& q);

// The duplicata text file of the form (its F): lines in the printer's code
// page ended by CR LF; a failed write raises with the file's path.
class ArquivoDuplicata {
 public:
  ArquivoDuplicata(TF_Nota_Faturada& f, std::string Caminho);
  void Linha(const std::string& Texto);
  // One duplicata: the condensed-print switch-on line, then lines 2 to 36
  // of the block, those not given empty.
  void Bloco(const std::vector<std::pair<int, std::string>>& Linhas);
  // The condensed-print switch-off line, closes the file and hands it to the
  // character printer; raises when the print command cannot start.
  void Envia();
  const std::string& Caminho() const { return caminho_; }

 private:
  std::ofstream& arquivo_;
  std::string caminho_;
};

using BlocoDuplicata = std::vector<std::pair<int, std::string>>;
// The line of note, amount, title and due date: Margem blanks, the note
// "000000", the amount "###,###,##0.00" and the title 17 blanks apart, then
// AntesVencimento blanks and the due date.
std::string LinhaTitulo(TQuery& q, int Margem, int AntesVencimento);
// The text-file run: a block per row of q from its current one (the amount
// in words cut first), each title marked after its block when Marca, then the
// file sent to the printer; the marks are one transaction.
void ImprimeDuplicatasEmArquivo(TF_Nota_Faturada& f, ArquivoDuplicata& Arquivo, TQuery& q,
                                bool Marca, const std::function<BlocoDuplicata()>& Bloco);

inline constexpr const char* kInicioDuplicata = "\x1b\x0f";  // ESC SI: condensed on
inline constexpr const char* kFimDuplicatas = "\x1b\x12";    // ESC DC2: condensed off

}  // namespace vorta
