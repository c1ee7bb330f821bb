#pragma once
// What the slaughter romaneio's layouts share: the configured layout, the
// variant of the default one, the text printer's job and its page rule.
#include <functional>
#include <string>

namespace vorta {

class TDataSet;
class TQuery;
class TRDprint;
class Variant;

inline constexpr const char* kSemDadosRomaneio = "Não há dados para impressão do relatório!";

// LAYOUT_ROMANEIO_ORDEM_COMPRA of the configuration, upper-cased ("" when
// not set). Read afresh on every call, as each comparison reads it.
std::string LayoutRomaneio();
// layout_pesagem_carcaca of the configuration, as stored ("" when not set).
std::string VarianteRomaneio();

// One job on the text printer: opens it, runs Imprime, then either shows the
// print dialog (Setup) or writes the pages to Arquivo, and ends the job. The
// pages are printed only when the dialog is confirmed; a cancelled dialog or
// a failure halfway drops the job (the failure goes on to the caller).
void TrabalhoDeImpressao(TRDprint& RD, bool Setup, const std::string& Arquivo,
                         const std::function<void()>& Imprime);

// The page rule of the romaneio layouts: from line 64 on a new page starts,
// an empty text goes to line 1, column 1, and printing goes on at line 2.
void QuebraPaginaRomaneio(TRDprint& RD, int& Linha);

// A right-aligned value whose field begins under the end of the caption
// before it: printed from Coluna without the leading blanks that would fall
// before Livre (the first column after the caption), since a later text's
// blanks erase what lies under them on the page.
void ImpAposRotulo(TRDprint& RD, int Linha, int Coluna, const std::string& Texto, int Livre);

// The romaneio's header from the rancher's line, printed at Linha, down to
// the remarks; Linha ends on the last line printed. Sequencia gives the
// default layout's form (sequence, date and time on the right, the
// destination always); otherwise the date stands beside the head count and
// Destino adds the destination's line. AlternativaDataHora: a blank start
// prints the slaughter date and "00:00" instead of nothing.
void CabecalhoRomaneio(TRDprint& RD, int& Linha, TDataSet* Cabecalho, bool Sequencia,
                       bool AlternativaDataHora, bool Destino);

// Opens the carcasses (when closed) and takes the range the summaries
// cover: the last carcass, unless one is set already, and the first; the
// carcasses stand on the first after.
void FaixaCarcacasRomaneio(TQuery* Carcacas, double& Primeira, double& Ultima);

// Binds the carcass range to a summary statement.
void FaixaRomaneio(TQuery* Q, double Primeira, double Ultima);

// Reopens a summary statement on the batch's carcasses in the range: of one
// species, or of every one when Especie is null (a statement without it).
void AbreResumoRomaneio(TQuery* Q, const Variant& Lote, const Variant* Especie, double Primeira,
                        double Ultima);

// Reopens the totalisation of the batch's carcasses in the range, of one
// species or, with 0, of every one.
void AbreTotaisRomaneio(TQuery* Totais, const Variant& Lote, double Especie, double Primeira,
                        double Ultima);

// "RESUMO" with the whole batch's totals under a separator of Largura, when
// a species was weighed in the range.
void ResumoRomaneio(TRDprint& RD, int& Linha, TQuery* Totais, const Variant& Lote, double Primeira,
                    double Ultima, int Largura, const char* FormatoCabecas,
                    const char* FormatoTotal);

// A species' heading two lines on: its name and the separator, printing
// going on at the line after.
void TituloEspecieRomaneio(TRDprint& RD, int& Linha, const std::string& Especie);

// A table's heading and separator; the rows follow on the next line.
void TituloTabelaRomaneio(TRDprint& RD, int& Linha, const std::string& Titulo);

// A table: its heading and separator, then a row a record of Q, a page
// check after every row.
void TabelaRomaneio(TRDprint& RD, int& Linha, TQuery* Q, const std::string& Titulo,
                    const std::function<void()>& LinhaDaTabela);

// The typing table of the open statement: quantity and weight of each.
void TabelaTipificacaoRomaneio(TRDprint& RD, int& Linha, TQuery* Q, const char* FormatoQuantidade,
                               const char* FormatoPeso);

// The quality table of the open statement: quantity, weight and mean.
void TabelaQualidadeRomaneio(TRDprint& RD, int& Linha, TQuery* Q, const char* FormatoQuantidade,
                             const char* FormatoPeso);

// "QUANT. DE ANIMAIS:", "TOTAL:" and "MEDIA:" of the open totals at Linha.
void LinhaTotaisRomaneio(TRDprint& RD, int Linha, TDataSet* Totais, const char* FormatoCabecas,
                         const char* FormatoTotal);

}  // namespace vorta
