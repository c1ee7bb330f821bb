/*
 * Prints the parts that the text layouts of the slaughter report have in common: header, species
 * headings, tables and totals, placed by line and column on a text printer. A layout passes its
 * drawing code to TrabalhoDeImpressao, which decides whether the job is printed, written to a file
 * or dropped. The current line travels by reference through most of the helpers, which advance it
 * and start a new page when it runs past the limit. The summary helpers bind a batch and a carcass
 * range, normally taken from FaixaCarcacasRomaneio, and reopen the query before its rows are
 * printed.
 */
#include "livestock/purchasing/RotinasImpressaoRomaneio.h"

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasTexto.h"
#include "livestock/purchasing/RomaneioAbateDados.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

std::string Texto(TDataSet* ds, const char* campo) { return ds->FieldByName(campo)->AsString(); }

constexpr const char* kValorRomaneio = "########0.00";

double ValorRomaneio(TDataSet* ds, const char* campo) {
  return ValorOuZero(ds->FieldByName(campo)->AsVariant());
}

std::string SeparadorRomaneio(int largura) { return ReplicaCaracter(u'-', largura); }

// The start date wins when it is not blank. Otherwise the slaughter date is used only if the
// alternative is asked for, and it is tested for Null first so that a missing date prints as
// nothing instead of being formatted.
std::string DataRomaneio(TDataSet* cab, bool alternativa) {
  const std::string inicio = TiraEspacos(Texto(cab, "DATA_INICIO"));
  if (!inicio.empty()) return FormatDateTime("dd/mm/yyyy", StrToDate(inicio).Value);
  if (!alternativa) return "";
  TField* abate = cab->FieldByName("DATA_ABATE");
  return abate->IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", abate->AsFloat());
}

// Follows the same order as DataRomaneio, but the fallback is a fixed text because no other time
// is read.
std::string HoraRomaneio(TDataSet* cab, bool alternativa) {
  const std::string inicio = TiraEspacos(Texto(cab, "HORA_INICIO"));
  if (!inicio.empty()) return FormatDateTime("hh:nn", StrToDateTime(inicio).Value);
  return alternativa ? "00:00" : "";
}

}  // namespace

std::string LayoutRomaneio() {
  return UpperCase(ValorConfiguracao("LAYOUT_ROMANEIO_ORDEM_COMPRA").AsString());
}

// Unlike LayoutRomaneio, the value keeps its stored case, so a comparison with it is
// case-sensitive.
std::string VarianteRomaneio() { return ValorConfiguracao("LAYOUT_PESAGEM_CARCACA").AsString(); }

void TrabalhoDeImpressao(TRDprint& RD, bool Setup, const std::string& Arquivo,
                         const std::function<void()>& Imprime) {
  // Opened outside the try, so a failure to open goes straight to the caller and no discard is
  // attempted on a job that never started.
  RD.Abrir();
  // A job that failed halfway or whose dialog was cancelled is dropped: a
  // romaneio cut short must not reach the printer as if it were whole.
  try {
    Imprime();
    if (Setup) {
      // The dialog comes after Imprime, when the pages are already composed. Leaving here skips
      // Fechar, so a cancelled job is dropped and not ended normally.
      if (!RD.Setup()) return RD.Descartar();
    } else {
      RD.gerarTXT(Arquivo);
    }
  } catch (...) {
    RD.Descartar();
    throw;
  }
  RD.Fechar();
}

// Only blanks are skipped, and only up to Livre, so no visible character is lost. With Coluna 10,
// Livre 13 and a text of five blanks and a number, three blanks go and printing starts at 13 with
// two blanks left. If a digit already stands before Livre, printing starts at that digit.
void ImpAposRotulo(TRDprint& RD, int Linha, int Coluna, const std::string& Texto, int Livre) {
  size_t brancos = 0;
  while (brancos < Texto.size() && Texto[brancos] == ' ' &&
         Coluna + static_cast<int>(brancos) < Livre)
    ++brancos;
  RD.Imp(Linha, Coluna + static_cast<int>(brancos), Texto.substr(brancos));
}

// Meant to be called after each advance of Linha: 63 is left alone, while 64 gives a new page and
// comes back as 2.
void QuebraPaginaRomaneio(TRDprint& RD, int& Linha) {
  if (Linha < 64) return;
  RD.Novapagina();
  RD.Imp(1, 1, "");
  Linha = 2;
}

void CabecalhoRomaneio(TRDprint& RD, int& Linha, TDataSet* Cabecalho, bool Sequencia,
                       bool AlternativaDataHora, bool Destino) {
  auto texto = [&](const char* campo) { return Texto(Cabecalho, campo); };
  RD.Imp(Linha, 1, "PECUARISTA:");
  RD.Imp(Linha, 14, texto("Pecuarista"));
  RD.Imp(Linha, 65, "LOTE:");
  RD.Imp(Linha, 70, texto("NUMERO_LOTE"));
  ++Linha;
  RD.Imp(Linha, 1, "PROPRIEDADE:");
  RD.Imp(Linha, 14, texto("Propriedade Rural"));
  if (Sequencia) {
    RD.Imp(Linha, 60, "SEQUENCIA:");
    RD.Imp(Linha, 70, texto("SEQUENCIA"));
    ++Linha;
    RD.Imp(Linha, 1, "CIDADE:");
    RD.Imp(Linha, 14, texto("Cidade"));
    RD.Imp(Linha, 65, "OC:");
    RD.Imp(Linha, 70, texto("Ordem Compra"));
    ++Linha;
    RD.Imp(Linha, 1, "QUANTIDADE:");
    RD.Imp(Linha, 14, texto("Cabeças"));
    RD.Imp(Linha, 65, "UF:");
    RD.Imp(Linha, 70, texto("UF"));
    ++Linha;
    RD.Imp(Linha, 1, "ESPECIE:");
    RD.Imp(Linha, 14, texto("Espécie"));
    RD.Imp(Linha, 65, "DATA:");
    RD.Imp(Linha, 70, DataRomaneio(Cabecalho, AlternativaDataHora));
    ++Linha;
    RD.Imp(Linha, 1, "DESTINO:");
    RD.Imp(Linha, 14, texto("DESCRICAO_DESTINO"));
    RD.Imp(Linha, 65, "HORA:");
    RD.Imp(Linha, 70, HoraRomaneio(Cabecalho, AlternativaDataHora));
  } else {
    RD.Imp(Linha, 65, "OC:");
    RD.Imp(Linha, 70, texto("Ordem Compra"));
    ++Linha;
    RD.Imp(Linha, 1, "CIDADE:");
    RD.Imp(Linha, 14, texto("Cidade"));
    RD.Imp(Linha, 65, "UF:");
    RD.Imp(Linha, 70, texto("UF"));
    ++Linha;
    RD.Imp(Linha, 1, "QUANTIDADE:");
    RD.Imp(Linha, 14, texto("Cabeças"));
    RD.Imp(Linha, 35, "DATA:");
    RD.Imp(Linha, 41, DataRomaneio(Cabecalho, AlternativaDataHora));
    RD.Imp(Linha, 65, "HORA:");
    RD.Imp(Linha, 70, HoraRomaneio(Cabecalho, AlternativaDataHora));
    ++Linha;
    RD.Imp(Linha, 1, "ESPECIE:");
    RD.Imp(Linha, 14, texto("Espécie"));
    if (Destino) {
      ++Linha;
      RD.Imp(Linha, 1, "DESTINO:");
      RD.Imp(Linha, 14, texto("DESCRICAO_DESTINO"));
    }
  }
  ++Linha;
  RD.Imp(Linha, 1, "OBS:");
  const std::string obs = texto("OBSERVACOES");
  RD.Imp(Linha, 14, Copy(obs, 1, 75));
  if (Length(obs) > 75) RD.Imp(++Linha, 14, Copy(obs, 76, 150));
}

// An Ultima of 0 means not set; any other value is kept, while Primeira is always overwritten.
// With rows 501 to 540, an Ultima of 0 becomes 540 and one of 520 stays 520, and Primeira is 501
// in both cases. The ends are taken by row position, so the query must deliver the carcasses in
// ascending ID_CARCACA_PESAGEM. First comes after Last so that the cursor is left at the start for
// the caller's loop.
void FaixaCarcacasRomaneio(TQuery* Carcacas, double& Primeira, double& Ultima) {
  auto id = [&] { return ValorOuZero(Carcacas->FieldByName("ID_CARCACA_PESAGEM")->AsVariant()); };
  if (!Carcacas->Active()) Carcacas->Open();
  if (Ultima == 0) {
    Carcacas->Last();
    Ultima = id();
  }
  Carcacas->First();
  Primeira = id();
}

void FaixaRomaneio(TQuery* Q, double Primeira, double Ultima) {
  Q->ParamByName("PRIMEIRA_CABECA").SetAsFloat(Primeira);
  Q->ParamByName("ULTIMA_CABECA").SetAsFloat(Ultima);
}

// The query is closed before binding so that Open runs it again with the new values. A null
// Especie pointer means the statement has no such parameter, whereas a pointer to a Null value
// still binds it.
void AbreResumoRomaneio(TQuery* Q, const Variant& Lote, const Variant* Especie, double Primeira,
                        double Ultima) {
  Q->Close();
  Q->ParamByName("ID_LOTE_ABATE").SetValue(Lote);
  if (Especie) Q->ParamByName("ID_ESPECIE_GADO").SetValue(*Especie);
  FaixaRomaneio(Q, Primeira, Ultima);
  Q->Open();
}

// The batch parameter is called LOTE_ABATE here, not ID_LOTE_ABATE, so AbreResumoRomaneio cannot
// open this statement. The species is always bound.
void AbreTotaisRomaneio(TQuery* Totais, const Variant& Lote, double Especie, double Primeira,
                        double Ultima) {
  Totais->Close();
  Totais->ParamByName("LOTE_ABATE").SetValue(Lote);
  Totais->ParamByName("ID_ESPECIE_GADO").SetAsFloat(Especie);
  FaixaRomaneio(Totais, Primeira, Ultima);
  Totais->Open();
}

// When nothing was weighed in the range, it returns before printing or moving Linha, and Totais is
// not touched. Otherwise Totais is left open on all species, so a caller that goes on with one
// species has to reopen it.
void ResumoRomaneio(TRDprint& RD, int& Linha, TQuery* Totais, const Variant& Lote, double Primeira,
                    double Ultima, int Largura, const char* FormatoCabecas,
                    const char* FormatoTotal) {
  auto especies = AbreQuery(kSqlEspeciesPesadas, {{"ID_LOTE_ABATE", Lote},
                                                  {"PRIMEIRA_CABECA", Variant(Primeira)},
                                                  {"ULTIMA_CABECA", Variant(Ultima)}});
  if (ValorOuZero(especies->FieldByName("QTDE")->AsVariant()) <= 0) return;
  AbreTotaisRomaneio(Totais, Lote, 0, Primeira, Ultima);
  RD.Imp(Linha, 1, "RESUMO");
  ++Linha;
  QuebraPaginaRomaneio(RD, Linha);
  RD.Imp(Linha, 1, SeparadorRomaneio(Largura));
  ++Linha;
  QuebraPaginaRomaneio(RD, Linha);
  LinhaTotaisRomaneio(RD, Linha, Totais, FormatoCabecas, FormatoTotal);
  ++Linha;
  QuebraPaginaRomaneio(RD, Linha);
}

void TituloEspecieRomaneio(TRDprint& RD, int& Linha, const std::string& Especie) {
  Linha += 2;
  QuebraPaginaRomaneio(RD, Linha);
  RD.Imp(Linha, 1, Especie);
  QuebraPaginaRomaneio(RD, Linha);
  ++Linha;
  RD.Imp(Linha, 1, SeparadorRomaneio(74));
  ++Linha;
  QuebraPaginaRomaneio(RD, Linha);
}

void TituloTabelaRomaneio(TRDprint& RD, int& Linha, const std::string& Titulo) {
  RD.Imp(Linha, 1, Titulo);
  ++Linha;
  QuebraPaginaRomaneio(RD, Linha);
  RD.Imp(Linha, 1, SeparadorRomaneio(74));
  ++Linha;
  QuebraPaginaRomaneio(RD, Linha);
}

// LinhaDaTabela prints the current record at Linha and must not advance it, since the loop does so
// after each row. It should hold Linha by reference, or the rows would overprint one another. An
// empty query prints the heading and separator alone, and Q is left at its end.
void TabelaRomaneio(TRDprint& RD, int& Linha, TQuery* Q, const std::string& Titulo,
                    const std::function<void()>& LinhaDaTabela) {
  TituloTabelaRomaneio(RD, Linha, Titulo);
  for (Q->First(); !Q->Eof(); Q->Next()) {
    LinhaDaTabela();
    ++Linha;
    QuebraPaginaRomaneio(RD, Linha);
  }
}

// The heading is built from the widths 15, 8 and 15, which put the row's values at columns 1, 16
// and 24. A width changed in one place must be changed in the other.
void TabelaTipificacaoRomaneio(TRDprint& RD, int& Linha, TQuery* Q, const char* FormatoQuantidade,
                               const char* FormatoPeso) {
  TabelaRomaneio(
      RD, Linha, Q,
      AlinhaEsquerdaCorta("TIPIFICACAO", 15) + AlinhaDireitaCorta("QTD.", 8) +
          AlinhaDireitaCorta("PESO", 15),
      [&] {
        RD.Imp(Linha, 1, AlinhaEsquerdaCorta(Texto(Q, "DESCRICAO"), 15));
        RD.Imp(
            Linha, 16,
            AlinhaDireitaCorta(FormatFloat(FormatoQuantidade, ValorRomaneio(Q, "Quantidade")), 8));
        RD.Imp(Linha, 24,
               AlinhaDireitaCorta(FormatFloat(FormatoPeso, ValorRomaneio(Q, "Peso")), 15));
      });
}

// Adds a mean of width 15 at column 39 (24 + 15) to the typing table's columns. The caller's
// formats apply to quantity and weight, while the mean always has two decimals.
void TabelaQualidadeRomaneio(TRDprint& RD, int& Linha, TQuery* Q, const char* FormatoQuantidade,
                             const char* FormatoPeso) {
  TabelaRomaneio(
      RD, Linha, Q,
      AlinhaEsquerdaCorta("QUALIDADE", 15) + AlinhaDireitaCorta("QTD.", 8) +
          AlinhaDireitaCorta("PESO", 15) + AlinhaDireitaCorta("MEDIA", 15),
      [&] {
        RD.Imp(Linha, 1, AlinhaEsquerdaCorta(Texto(Q, "DESCRICAO"), 15));
        RD.Imp(
            Linha, 16,
            AlinhaDireitaCorta(FormatFloat(FormatoQuantidade, ValorRomaneio(Q, "Quantidade")), 8));
        RD.Imp(Linha, 24,
               AlinhaDireitaCorta(FormatFloat(FormatoPeso, ValorRomaneio(Q, "Peso")), 15));
        RD.Imp(Linha, 39,
               AlinhaDireitaCorta(FormatFloat(kValorRomaneio, ValorRomaneio(Q, "Média")), 15));
      });
}

// Linha is passed by value, so the caller moves on afterwards. The values are cut and
// right-aligned to fixed widths that keep them clear of the next caption: the head count fills 20
// to 26 before TOTAL: at 29, and the weight 35 to 44 before Kg at 47.
void LinhaTotaisRomaneio(TRDprint& RD, int Linha, TDataSet* Totais, const char* FormatoCabecas,
                         const char* FormatoTotal) {
  auto valor = [&](const char* campo) {
    return ValorOuZero(Totais->FieldByName(campo)->AsVariant());
  };
  RD.Imp(Linha, 1, "QUANT. DE ANIMAIS:");
  RD.Imp(Linha, 20, AlinhaDireitaCorta(FormatFloat(FormatoCabecas, valor("Qtde Cabeças")), 7));
  RD.Imp(Linha, 29, "TOTAL:");
  RD.Imp(Linha, 35, AlinhaDireitaCorta(FormatFloat(FormatoTotal, valor("Total Final")), 10));
  RD.Imp(Linha, 47, "Kg");
  RD.Imp(Linha, 51, "MEDIA:");
  RD.Imp(Linha, 57, AlinhaDireitaCorta(FormatFloat(kValorRomaneio, valor("Média")), 10));
  RD.Imp(Linha, 69, "Kg");
}

}  // namespace vorta
