/*
 * Prints a slaughter batch as fixed-column text in three styles that share one engine, TRomaneio.
 * A TEstilo holds the formats and columns that differ, a TDados points at the datasets and the
 * carcass range, and VarianteRomaneio picks the layout inside Imprime. ImprimeDaTela lends the
 * order form's datasets, while ImprimeRomaneioPadraoAcerto builds its own and runs its own print
 * job. Either way Imprime settles the range before it prints the carcasses, then opens the totals
 * datasets section by section, with linha_ as the line position throughout.
 */
#include "livestock/purchasing/U_ImprimeRomaneioPadrao.h"

#include <functional>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "livestock/purchasing/RomaneioAbateDados.h"
#include "livestock/purchasing/RotinasImpressaoRomaneio.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

// Where the three romaneios differ.
struct TEstilo {
  // Chooses the flags given to CabecalhoRomaneio: Padrao turns on the first, Acerto the last,
  // LayoutK neither of them.
  enum class Cabecalho { Padrao, LayoutK, Acerto } cabecalho;
  bool alternativaDataHora;        // blank start: the slaughter date, "00:00"
  int colunaSigla;                 // the typing's abbreviation, one carcass per line
  bool sequenciaRegistro;          // the slaughter record's sequence after it
  const char* peso;                // Total Final and Peso of the standard section
  const char* cabecas;             // head counts of the totals lines
  const char* pecas;               // the "Total Pecas" count of halves
  const char* quantidade;          // quantities of the tables
  const char* quantidadeClassesB;  // quantities of the wide class table
};

// The values are matched by position, so a field added to TEstilo or moved there needs the same
// change in all three styles. This is the only style that groups thousands: 12345.6 kg prints as
// 12,345.60, against 12345.60 in the other two.
constexpr TEstilo kPadrao{TEstilo::Cabecalho::Padrao,
                          true,
                          68,
                          true,
                          "#,##0.00",
                          "00000.0",
                          "00000.0",
                          "0000.0",
                          "0000.0"};
constexpr TEstilo kLayoutK{TEstilo::Cabecalho::LayoutK,
                           false,
                           69,
                           false,
                           "########0.00",
                           "00000.0",
                           "00000.0",
                           "0000.0",
                           "0000"};
// Counts print as whole numbers: 48 head give 00048 here and 00048.0 in the other two styles.
constexpr TEstilo kAcerto{
    TEstilo::Cabecalho::Acerto, true, 69, false, "########0.00", "00000", "00000", "0000", "0000"};

constexpr const char* kValorPadrao = "########0.00";

// The datasets a romaneio reads and its carcass range.
struct TDados {
  // Borrowed pointers: whoever fills this struct keeps the datasets and the two range variables
  // alive until the print ends.
  TDataSet* Cabecalho;
  TQuery* Carcacas;
  TQuery* Especies;
  TQuery* Totais;
  TQuery* Classes;
  TQuery* Tipificacoes;
  TQuery* Qualidades;
  TQuery* LayoutD;
  // Held by address because the range is settled during Imprime, after this struct has been
  // filled, and the later queries must read the settled values.
  double* PrimeiraCabeca;
  double* UltimaCabeca;
  std::string Empresa;
};

std::string NomeEmpresa(const Variant& codigo) {
  auto q = AbreQuery(kSqlEmpresaRomaneio, {{"CODIGO_EMPRESA", codigo}});
  return q->IsEmpty() ? std::string() : q->FieldByName("RAZAO_SOCIAL")->AsString();
}

std::string SeparadorPadrao(int largura) { return ReplicaCaracter(u'-', largura); }
std::string AECPadrao(const std::string& t, int n) { return AlinhaEsquerdaCorta(t, n); }
std::string ADCPadrao(const std::string& t, int n) { return AlinhaDireitaCorta(t, n); }

class TRomaneio {
 public:
  TRomaneio(TRDprint& rd, const TDados& dados, const TEstilo& estilo)
      : rd_(rd), d_(dados), e_(estilo) {}

  void Imprime() {
    linha_ = 1;
    unicas_ = 0;
    const std::string variante = VarianteRomaneio();
    const bool duasPorLinha = variante == "LAYOUT_A";
    // The combined table of LAYOUT_D is 78 columns wide (15+15+12+10+6+10+10), more than the usual
    // 74 dashes cover.
    const int largura = variante == "LAYOUT_D" ? 80 : 74;
    if (duasPorLinha) {
      rd_.Imp(linha_, 1, Centraliza(d_.Empresa, 80));
      ++linha_;
    }
    Cabecalho();
    rd_.Imp(++linha_, 1, SeparadorPadrao(largura));
    ++linha_;
    FaixaCarcacasRomaneio(d_.Carcacas, *d_.PrimeiraCabeca, *d_.UltimaCabeca);
    deslocamento_ = 0;
    esquerdaImpressa_ = false;
    for (d_.Carcacas->First(); !d_.Carcacas->Eof(); d_.Carcacas->Next()) {
      Quebra();
      if (VarianteRomaneio() == "LAYOUT_A")
        CarcacaDupla();
      else
        CarcacaSimples();
    }
    // With an odd number of carcasses in LAYOUT_A the last line holds only a left one and linha_
    // has not moved on: 5 carcasses end on their third line. Without this step the dashes would be
    // printed over it.
    if (esquerdaImpressa_) ++linha_;
    Quebra();
    rd_.Imp(linha_, 1, SeparadorPadrao(largura));
    Quebra();
    const std::string pecas = VarianteRomaneio();
    if (pecas == "LAYOUT_B" || pecas == "LAYOUT_C" || pecas == "LAYOUT_D") TotalPecas();
    ++linha_;
    Quebra();
    ++linha_;
    rd_.Imp(linha_, 1, Centraliza("TOTAL GERAL", 80));
    ++linha_;
    Quebra();
    const std::string secao = VarianteRomaneio();
    // LAYOUT_D replaces the sections per species with one table, LAYOUT_B keeps them in the wide
    // form, and other values get the narrow one.
    if (secao == "LAYOUT_D")
      SecaoD();
    else
      SecaoPorEspecie(secao == "LAYOUT_B");
    linha_ += 2;
    Quebra();
    Resumo(largura);
  }

 private:
  double Valor(TDataSet* ds, const char* campo) const {
    return ValorOuZero(ds->FieldByName(campo)->AsVariant());
  }
  void Quebra() { QuebraPaginaRomaneio(rd_, linha_); }

  void Cabecalho() {
    ++linha_;
    CabecalhoRomaneio(rd_, linha_, d_.Cabecalho, e_.cabecalho == TEstilo::Cabecalho::Padrao,
                      e_.alternativaDataHora, e_.cabecalho == TEstilo::Cabecalho::Acerto);
  }

  // The carcass's typing abbreviation, "" for none and for "N".
  std::string Sigla(bool dupla) {
    // One query for each carcass printed. The two-per-line layout has its own SQL, and the callers
    // print nothing when the result is empty.
    auto q = AbreQuery(
        dupla ? kSqlSiglaTipificacaoDupla : kSqlSiglaTipificacao,
        {{"id_tipificacao_gado", d_.Carcacas->FieldByName("ID_TIPIFICACAO_GADO")->AsVariant()}});
    if (q->IsEmpty()) return "";
    const std::string sigla = q->FieldByName("SIGLA")->AsString();
    return sigla == "N" ? "" : sigla;
  }
  bool PesagemUnica() const { return d_.Carcacas->FieldByName("PESAGEM_UNICA")->AsString() == "U"; }

  void CarcacaSimples() {
    TQuery* c = d_.Carcacas;
    if (PesagemUnica()) {
      // Only the first pair of columns is filled; 32 and 40 stay blank. The number comes from
      // unicas_, so single weighings run 0001, 0002 and so on, apart from the carcass numbers.
      rd_.Imp(linha_, 1, FormatFloat("0000", ++unicas_));
      rd_.Imp(linha_, 9, FormatFloat("000.00", Valor(c, "Peso")));
    } else {
      rd_.Imp(linha_, 1, FormatFloat("0000", Valor(c, "Número Carcaça1")));
      rd_.Imp(linha_, 9, FormatFloat("000.00", Valor(c, "Peso")));
      rd_.Imp(linha_, 32, FormatFloat("0000", Valor(c, "Número Carcaça2")));
      rd_.Imp(linha_, 40, FormatFloat("000.00", Valor(c, "Peso2")));
    }
    rd_.Imp(linha_, 47, "=");
    rd_.Imp(linha_, 49, FormatFloat("000.00", Valor(c, "Total")));
    rd_.Imp(linha_, 58, Copy(c->FieldByName("Espécie")->AsString(), 1, 10));
    const std::string sigla = Sigla(false);
    // The species ends at column 67 at the latest, so 68 is the first free one. kPadrao starts the
    // abbreviation there and has three columns before the record's sequence at 71; the other
    // styles start at 69.
    if (!sigla.empty()) rd_.Imp(linha_, e_.colunaSigla, Copy(sigla, 1, 10));
    if (e_.sequenciaRegistro)
      rd_.Imp(linha_, 71, FormatFloat("0000", Valor(c, "SEQUENCIA_ABATE_REGISTRO")));
    ++linha_;
  }

  void CarcacaDupla() {
    TQuery* c = d_.Carcacas;
    // Columns are counted from this shift: 0 puts the carcass number at column 1, 39 puts it at
    // column 40. The left carcass's abbreviation starts at 37 and the right one's at 76.
    const int o = deslocamento_;
    if (PesagemUnica()) {
      rd_.Imp(linha_, o + 1, FormatFloat("0000", ++unicas_));
      rd_.Imp(linha_, o + 6, FormatFloat("000.00", Valor(c, "Peso")));
    } else {
      rd_.Imp(linha_, o + 1, FormatFloat("0000", Valor(c, "Número Carcaça1")));
      rd_.Imp(linha_, o + 6, FormatFloat("000.00", Valor(c, "Peso")));
      rd_.Imp(linha_, o + 13, FormatFloat("0000", Valor(c, "Número Carcaça2")));
      rd_.Imp(linha_, o + 18, FormatFloat("000.00", Valor(c, "Peso2")));
    }
    rd_.Imp(linha_, o + 25, "=");
    rd_.Imp(linha_, o + 27, FormatFloat("000.00", Valor(c, "Total")));
    rd_.Imp(linha_, o + 34, Copy(c->FieldByName("Espécie")->AsString(), 1, 2));
    const std::string sigla = Sigla(true);
    if (!sigla.empty()) rd_.Imp(linha_, o + 37, sigla);
    // The line moves on only after the right-hand carcass. After a left one just the shift and the
    // flag change, and Imprime uses that flag to close a half-filled line.
    if (!esquerdaImpressa_) {
      deslocamento_ = 39;
      esquerdaImpressa_ = true;
    } else {
      deslocamento_ = 0;
      esquerdaImpressa_ = false;
      ++linha_;
    }
  }

  void AbreTotais(double especie) {
    AbreTotaisRomaneio(d_.Totais, Lote(), especie, *d_.PrimeiraCabeca, *d_.UltimaCabeca);
  }
  void Abre(TQuery* q, const Variant* especie) {
    AbreResumoRomaneio(q, Lote(), especie, *d_.PrimeiraCabeca, *d_.UltimaCabeca);
  }
  Variant Lote() const { return d_.Cabecalho->FieldByName("Lote")->AsVariant(); }

  void TotalPecas() {
    AbreTotais(0);
    TQuery* t = d_.Totais;
    ++linha_;
    // Each carcass counts as two halves: 48 head give "Total Pecas: 00096.0" in kPadrao. That text
    // is 20 characters long, so its size plus one, 21, is the first free column given to
    // ImpAposRotulo. Keep the caption free of accents, since size() counts bytes and an accented
    // letter may take more than one.
    const std::string pecas =
        "Total Pecas: " + FormatFloat(e_.pecas, Valor(t, "QTDE_CABECAS_ITENS") * 2);
    rd_.Imp(linha_, 1, pecas);
    // The weight's field starts on the count's last column.
    ImpAposRotulo(rd_, linha_, 20,
                  ADCPadrao(FormatFloat(kValorPadrao, Valor(t, "TOTAL_FINAL_ITENS")), 15) + "  Kg",
                  1 + static_cast<int>(pecas.size()));
    rd_.Imp(
        linha_, 42,
        "Media Arroba: " + ADCPadrao(FormatFloat(kValorPadrao, Valor(t, "MEDIA_ARROBA_ITEM")), 8));
  }

  void LinhaTotais(const char* formatoTotal) {
    LinhaTotaisRomaneio(rd_, linha_, d_.Totais, e_.cabecas, formatoTotal);
  }

  void Tabela(TQuery* q, const std::string& titulo, const std::function<void()>& linhaDaTabela) {
    TabelaRomaneio(rd_, linha_, q, titulo, linhaDaTabela);
  }

  void SecaoPorEspecie(bool larga) {
    TQuery* especies = d_.Especies;
    Abre(especies, nullptr);
    const char* peso = e_.peso;
    for (especies->First(); !especies->Eof(); especies->Next()) {
      const Variant especie = especies->FieldByName("ID_ESPECIE_GADO")->AsVariant();
      // The totals dataset is shared by the sections, so opening it here replaces what TotalPecas
      // or the previous species left in it.
      AbreTotais(especie.AsFloat());
      TituloEspecieRomaneio(rd_, linha_, especies->FieldByName("DESCRICAO")->AsString());
      LinhaTotais(larga ? kValorPadrao : peso);
      linha_ += 2;
      Quebra();

      TQuery* classes = d_.Classes;
      Abre(classes, &especie);
      TQuery* tipos = d_.Tipificacoes;
      Abre(tipos, &especie);
      if (larga) {
        if (!classes->IsEmpty())
          Tabela(classes,
                 AECPadrao("CLASSIFICACAO", 15) + ADCPadrao("QTD.", 12) + ADCPadrao("PESO", 18) +
                     ADCPadrao("MEDIA", 21),
                 [&] {
                   rd_.Imp(linha_, 1, AECPadrao(classes->FieldByName("DESCRICAO")->AsString(), 15));
                   // Widths 15, 12, 18 and 21 put the columns at 1, 16, 28 and 46. The count has a
                   // format of its own in this table: 12 prints as 0012 with kLayoutK and as
                   // 0012.0 with kPadrao.
                   rd_.Imp(
                       linha_, 16,
                       ADCPadrao(FormatFloat(e_.quantidadeClassesB, Valor(classes, "Quantidade")),
                                 12));
                   rd_.Imp(linha_, 28,
                           ADCPadrao(FormatFloat(kValorPadrao, Valor(classes, "Peso")), 18));
                   rd_.Imp(linha_, 46,
                           ADCPadrao(FormatFloat(kValorPadrao, Valor(classes, "Média")), 21));
                 });
        ++linha_;
        Quebra();
        Tabela(tipos, AECPadrao("TIPIFICACAO", 15) + ADCPadrao("QTD.", 12) + ADCPadrao("PESO", 18),
               [&] {
                 rd_.Imp(linha_, 1, AECPadrao(tipos->FieldByName("DESCRICAO")->AsString(), 15));
                 rd_.Imp(linha_, 16,
                         ADCPadrao(FormatFloat(e_.quantidade, Valor(tipos, "Quantidade")), 12));
                 rd_.Imp(linha_, 28,
                         ADCPadrao(FormatFloat(kValorPadrao, Valor(tipos, "Peso")), 18));
               });
        // The wide form ends with the typings: no quality table is opened, and the next species
        // follows.
        continue;
      }
      if (!classes->IsEmpty())
        Tabela(classes,
               AECPadrao("CLASSIFICACAO", 15) + ADCPadrao("QTD.", 8) + ADCPadrao("PESO", 15) +
                   ADCPadrao("MEDIA", 15),
               [&] {
                 // Widths 15, 8, 15 and 15 put the columns at 1, 16, 24 and 39. The weight follows
                 // the style's format while the average keeps kValorPadrao, so with kPadrao only
                 // the weight groups its thousands.
                 rd_.Imp(linha_, 1, AECPadrao(classes->FieldByName("DESCRICAO")->AsString(), 15));
                 rd_.Imp(linha_, 16,
                         ADCPadrao(FormatFloat(e_.quantidade, Valor(classes, "Quantidade")), 8));
                 rd_.Imp(linha_, 24, ADCPadrao(FormatFloat(peso, Valor(classes, "Peso")), 15));
                 rd_.Imp(linha_, 39,
                         ADCPadrao(FormatFloat(kValorPadrao, Valor(classes, "Média")), 15));
               });
      ++linha_;
      Quebra();
      TabelaTipificacaoRomaneio(rd_, linha_, tipos, e_.quantidade, peso);
      ++linha_;
      Quebra();
      TQuery* qualidades = d_.Qualidades;
      Abre(qualidades, &especie);
      TabelaQualidadeRomaneio(rd_, linha_, qualidades, e_.quantidade, peso);
    }
  }

  void SecaoD() {
    ++linha_;
    rd_.Imp(linha_, 1,
            AECPadrao("ESPECIE", 15) + AECPadrao("CLASSIFICACAO", 15) +
                AECPadrao("TIPIFICACAO", 12) + AECPadrao("QUALIDADE", 10) + ADCPadrao("QTD.", 6) +
                ADCPadrao("PESO", 10) + ADCPadrao("MEDIA", 10));
    ++linha_;
    Quebra();
    rd_.Imp(linha_, 1, SeparadorPadrao(80));
    ++linha_;
    Quebra();
    TQuery* d = d_.LayoutD;
    // Opened once with no species given, since the species is a column of this table. An empty
    // result leaves the headings without lines under them.
    Abre(d, nullptr);
    for (d->First(); !d->Eof(); d->Next()) {
      rd_.Imp(linha_, 1, AECPadrao(d->FieldByName("Espécie")->AsString(), 15));
      rd_.Imp(linha_, 16, AECPadrao(d->FieldByName("Classificação")->AsString(), 15));
      rd_.Imp(linha_, 31, AECPadrao(d->FieldByName("Tipificação")->AsString(), 12));
      rd_.Imp(linha_, 43, AECPadrao(d->FieldByName("Qualidade")->AsString(), 10));
      rd_.Imp(linha_, 53, ADCPadrao(FormatFloat(e_.quantidade, Valor(d, "Quantidade")), 6));
      rd_.Imp(linha_, 59, ADCPadrao(FormatFloat(kValorPadrao, Valor(d, "Peso")), 10));
      rd_.Imp(linha_, 69, ADCPadrao(FormatFloat(kValorPadrao, Valor(d, "Média")), 10));
      ++linha_;
      Quebra();
    }
  }

  // "RESUMO" with the whole batch's totals, when a species was weighed in the
  // range.
  void Resumo(int largura) {
    ResumoRomaneio(rd_, linha_, d_.Totais, Lote(), *d_.PrimeiraCabeca, *d_.UltimaCabeca, largura,
                   e_.cabecas, e_.peso);
  }

  TRDprint& rd_;
  // A copy of the pointers, not of the datasets. The style below is only a reference, which holds
  // because the three styles are constants that last as long as the program.
  TDados d_;
  const TEstilo& e_;
  int linha_ = 1;
  int deslocamento_ = 0;
  bool esquerdaImpressa_ = false;
  int unicas_ = 0;
};

// Both forms must exist, as neither pointer is checked. The range pointers lead to the detail
// form's own fields, so the print and the form share one range.
void ImprimeDaTela(const TEstilo& estilo) {
  TF_OrdemCompraDetalhe* tela = F_OrdemCompraDetalhe;
  const Variant empresa = F_OrdemCompra->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant();
  TDados dados{tela->Q_PesagemCarcaca, tela->Q_Principal,        tela->Q_TotalEspecie,
               tela->Q_Totalizacao,    tela->Q_CalcTotalClassif, tela->Q_TotalTipificacao,
               tela->Q_TotalQualidade, tela->Q_TotalLayout_D,    &tela->primeira_cabeca,
               &tela->ultima_cabeca,   NomeEmpresa(empresa)};
  TRomaneio(*tela->RDprint1, dados, estilo).Imprime();
}

// The datasets of the settlement e-mail's romaneio, made for one print.
class TDadosAcertoPadrao {
 public:
  // Member initialisers run before this body, so the queries already exist. Only the header and
  // the carcasses are opened here, as they need just the batch; the totals are left to the print,
  // which has the carcass range by then.
  explicit TDadosAcertoPadrao(double lote) {
    for (auto* q : {&cabecalho_, &carcacas_}) (*q)->ParamByName("ID_LOTE_ABATE").SetAsFloat(lote);
    cabecalho_->SetFieldType("Cabeças", ftFloat);
    cabecalho_->SetFieldType("Espécie", ftString, 200);
    cabecalho_->SetFieldType("DESCRICAO_DESTINO", ftString, 120);
    cabecalho_->Open();
    carcacas_->Open();
  }
  Owned<TQuery> cabecalho_ = NovaQuery(kSqlPesagemCarcaca);
  Owned<TQuery> carcacas_ = NovaQuery(kSqlPrincipal);
  Owned<TQuery> especies_ = NovaQuery(kSqlTotalEspecie);
  Owned<TQuery> totais_ = NovaQuery(kSqlTotalizacao);
  Owned<TQuery> classes_ = NovaQuery(kSqlCalcTotalClassif);
  Owned<TQuery> tipificacoes_ = NovaQuery(kSqlTotalTipificacaoCarcaca);
  Owned<TQuery> qualidades_ = NovaQuery(kSqlTotalQualidadeCarcaca);
  Owned<TQuery> layoutD_ = NovaQuery(kSqlTotalLayoutDCarcaca);
};

}  // namespace

void ImprimeRomaneioPadrao() { ImprimeDaTela(kPadrao); }

// Only the style changes. The layout still comes from VarianteRomaneio, and "LAYOUT_K" matches
// none of the names tested in Imprime, so it gives one carcass per line and the narrow tables.
void ImprimeRomaneioLayoutK() { ImprimeDaTela(kLayoutK); }

void ImprimeRomaneioPadraoAcerto(TRDprint* RD, bool Setup, const std::string& Arquivo,
                                 double CodigoEmpresa, double IdLoteAbate) {
  const std::string empresa = NomeEmpresa(Variant(CodigoEmpresa));
  // The page is set before the job starts: 66 lines at six lines per inch make 11 inches.
  RD->TamanhoQteLinhas = 66;
  RD->TamanhoQteColunas = 90;
  RD->UsaGerenciadorImpr = true;
  RD->TamanhoQteLPP = Seis;
  // The range is this batch's own, taken afresh for every file.
  double primeira = 0, ultima = 0;
  TrabalhoDeImpressao(*RD, Setup, Arquivo, [&] {
    // Must outlive the print below, because dados holds plain pointers into it. The queries are
    // made inside the callback, so each run of it reads the database again.
    TDadosAcertoPadrao d(IdLoteAbate);
    TDados dados{d.cabecalho_.get(),
                 d.carcacas_.get(),
                 d.especies_.get(),
                 d.totais_.get(),
                 d.classes_.get(),
                 d.tipificacoes_.get(),
                 d.qualidades_.get(),
                 d.layoutD_.get(),
                 &primeira,
                 &ultima,
                 empresa};
    TRomaneio(*RD, dados, kAcerto).Imprime();
  });
}

}  // namespace vorta
