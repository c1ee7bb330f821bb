/*
 * Describes a 66-line, 140-column sheet to the shared ImprimeNotasDevolucao as a TFolhaDevolucao
 * whose slots point at the routines here. They all work on one TNotaDevolucao, which carries the
 * printer, the header and item queries, the number and the sheet count. The item area walks the
 * items through TransportaItens; when a sheet closes, its foot is filled with asterisks and the
 * next sheet opens with the header. Totals and carrier go to fixed lines, so they count on the
 * item area leaving the printer on the last sheet.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Dalverine.h"

#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTexto.h"
#include "layouts/CamposLinha.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "layouts/devolucao/TransporteDevolucao.h"
#include "layouts/notas_saida/ImpressaoNotaSaida.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// Every unit's total is its quantity times its unit value on this form.
inline constexpr const char* kSqlColunasItensDalverine = R"sql(
SELECT DEVOLUCAO_CLIENTE_ITEM.*,
       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,
       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,
       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.ALIQUOTA_IPI, CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO,
       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO,
       ITEM_GRUPO_ICMS.ALIQUOTA_ICMS, PRODUTO.EMBALAGEM, ITEM_SAIDA_PRODUTO.DESCONTO,
       NOTA_SAIDA.NOTA_SAIDA
)sql";

// Tail of the item query: it opens with AND, so it must follow a WHERE clause. The outer join
// keeps an item whose product has no fiscal classification; a plain join would drop it from the
// note.
inline constexpr const char* kSqlClassificacaoItensDalverine = R"sql(
   AND CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL (+) = PRODUTO.ID_CLASSIFICACAO_FISCAL
 ORDER BY PRODUTO.CODIGO_PRODUTO
)sql";

// The return is marked printed on every print but of a cancelled note; the
// form's number is not recorded.
inline constexpr const char* kSqlMarcaDalverine = R"sql(
UPDATE vorta_ven.devolucao_cliente SET situacao = 'I' WHERE id_devolucao_cliente = :id_devolucao_cliente
)sql";

// Header, closed sheets and last foot all take the number from here, so they agree: 1234567 shows
// as 234567.
std::string NumeroDalverine(const TNotaDevolucao& n) { return UltimosSeisDigitos(n.Numero); }

// Right-aligned so the decimals line up under each other: 1234.5 takes eight characters with its
// separators, so in a width of 15 from column 10 it ends on column 24.
std::string Quantia(const TNotaDevolucao& n, const char* coluna, int largura) {
  return AlinhaDireita(FormatFloat("###,###,##0.00", n.Valor(coluna)), largura);
}

// A further sheet shows the CEP with its hyphen and the entry's own time.
void CabecalhoDalverine(TNotaDevolucao& n, bool continuacao) {
  TRDprint& rd = n.RD;
  rd.Imp(2, 109, "X");
  rd.Imp(3, 124, NumeroDalverine(n));
  // DATA_ENTRADA comes as one text with date and time: characters 1 to 10 are the date, and the
  // nine from 11 on, trimmed of their leading blank, the time. The first sheet shows the clock's
  // time instead.
  const std::string cep = n.Texto("CEP_CLIENTE");
  const std::string entrada = n.Data("DATA_ENTRADA");
  ImpCamposLinha(
      rd,
      {{{7, 2}, Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 25)},
       {{7, 47}, n.Texto("CODIGO_NATUREZA_OPERACAO")},
       {{10, 2}, n.Texto("RAZAO_SOCIAL_CLIENTE")},
       {{10, 90}, n.DocumentoCliente()},
       {{10, 125}, n.Data("DATA_EMISSAO")},
       {{12, 2}, n.Texto("ENDERECO_CLIENTE")},
       {{12, 65}, n.Texto("BAIRRO_CLIENTE")},
       {{12, 104}, continuacao ? PontuaCEP(cep) : cep},
       {{12, 125}, Copy(entrada, 1, 10)},
       {{14, 2}, n.Texto("CIDADE_CLIENTE")},
       {{14, 84}, n.Texto("UF_CLIENTE")},
       {{14, 90}, n.Texto("INSCRICAO_ESTADUAL_CLIENTE")},
       {{14, 126}, continuacao ? Trim(Copy(entrada, 11, 9)) : FormatDateTime("hh:nn:ss", Now())}});
}

// Prints one item and leaves linha on the last line it used. The caller's line is moved only when
// a note prints, so the one or two lines used here must match what regras.Linhas announces.
void ItemDalverine(TNotaDevolucao& n, int& linha) {
  TRDprint& rd = n.RD;
  TQuery& q = n.Itens;
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
  rd.Imp(linha, 1, AlinhaDireita(t("CODIGO_PRODUTO"), 8));
  rd.Imp(linha, 10, Copy(t("DESCRICAO_PRODUTO"), 1, 50));
  rd.Imp(linha, 62, t("CODIGO_CLASSIFICACAO"));
  rd.Imp(linha, 67, t("CODIGO_SITUACAO_TRIBUTARIA"));
  rd.Imp(linha, 74, t("CODIGO_UNIDADE_MEDIDA"));
  // Three decimals always print and a fourth only when it is not zero: 2.5 shows 2.500, while
  // 1.2345 keeps all four.
  rd.Imp(linha, 84, AlinhaDireita(FormatFloat("##0.000#", v("QUANTIDADE")), 10));
  rd.Imp(linha, 95, AlinhaDireita(FormatFloat("###,###,##0.00", v("VALOR_UNITARIO")), 10));
  rd.Imp(linha, 115, AlinhaDireita(FormatFloat("###,###,##0.00", v("VALOR_TOTAL_PRODUTO")), 11));
  // No rate prints the percent sign alone.
  TField* aliquota = q.FieldByName("ALIQUOTA_ICMS");
  // Only a null rate takes the "###" mask, which shows nothing for zero; a recorded rate of zero
  // still prints 0%.
  rd.Imp(
      linha, 132,
      AlinhaDireita(FormatFloat(aliquota->IsNull() ? "###" : "0", aliquota->AsFloat()) + "%", 5));
  // The same null test as regras.Linhas; changing one alone would put the line count out of step
  // with the print. The note is made one line before the cut, so its 80 characters stay on this
  // row, columns 15 to 94.
  if (!q.FieldByName("OBSERVACAO")->IsNull()) {
    ++linha;
    rd.Imp(linha, 15, Copy(TextoEmUmaLinha(t("OBSERVACAO")), 1, 80));
  }
}

void ContinuaDalverine(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  ImprimeAsteriscos(rd, {42, 44}, {14, 40, 63, 93, 123}, 6);
  ImprimeAsteriscos(rd, {{47, 6, 16},
                         {47, 82, 3},
                         {47, 87, 8},
                         {47, 102, 3},
                         {47, 114, 8},
                         {49, 6, 16},
                         {49, 65, 16},
                         {49, 102, 3},
                         {49, 114, 9},
                         {51, 6, 3},
                         {51, 28, 5},
                         {51, 103, 7},
                         {51, 127, 7}});
  rd.Imp(63, 124, NumeroDalverine(n));
}

void AreaItensDalverine(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  TTransporteDevolucao regras;
  regras.Inicio = 20;
  regras.Primeira = 18;
  regras.Seguintes = 17;
  // A sheet filled by the last row is closed like any other: the totals go
  // to a sheet of their own.
  regras.FechaCheia = true;
  regras.TransportaNegativo = true;
  // Room is counted before the item prints, so an item and its note are not parted: nine items
  // with notes fill the 18 lines of the first sheet.
  regras.Linhas = [&] { return n.Itens.FieldByName("OBSERVACAO")->IsNull() ? 1 : 2; };
  regras.Item = [&](int& linha) { ItemDalverine(n, linha); };
  TransporteCurto(regras, rd, 10, 28);
  // Set after TransporteCurto has had the rules, so this closing is the one that stands. The
  // asterisks must go before Novapagina, or they would land on the new sheet; the header must come
  // after it. The two arguments are ignored because the foot has fixed lines.
  regras.Fecha = [&](int, int) {
    ContinuaDalverine(n);
    rd.Novapagina();
    CabecalhoDalverine(n, true);
  };
  // The end line is not used afterwards, since the totals do not follow the items; the sheet count
  // is kept in the note.
  int linha = 0;
  n.Folhas = TransportaItens(n.Itens, regras, linha);
}

void TotaisDalverine(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  const std::string observacao = TextoEmUmaLinha(n.Texto("OBSERVACAO"));
  for (int i = 0; i < 3; ++i) rd.Imp(36 + i, 30, Copy(observacao, 1 + 80 * i, 80));
  rd.Imp(42, 10, Quantia(n, "BASE_ICMS", 15));
  rd.Imp(42, 35, Quantia(n, "IMPOSTO_ICMS", 15));
  // The boxes with a literal 0,00 are fixed text; no column of the return feeds them.
  rd.Imp(42, 72, "0,00");
  rd.Imp(42, 99, "0,00");
  rd.Imp(42, 114, Quantia(n, "TOTAL_PRODUTOS", 21));
  rd.Imp(44, 10, Quantia(n, "FRETE", 15));
  rd.Imp(44, 72, "0,00");
  rd.Imp(44, 91, Quantia(n, "VALOR_TOTAL_IPI", 15));
  rd.Imp(44, 114, Quantia(n, "VALOR_TOTAL", 21));
}

void TransporteDalverine(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  // A carrier's name or address as long as the register keeps it ends a
  // blank before the next field of its line.
  ImpCamposLinha(rd, {{{47, 2}, n.Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                      {{47, 81}, n.Texto("TIPO_FRETE")},
                      {{47, 85}, n.Texto("PLACA_VEICULO")},
                      {{47, 107}, n.Texto("CGC_TRANSPORTADORA")},
                      {{49, 2}, n.Texto("ENDERECO_TRANSPORTADORA")},
                      {{49, 64}, n.Texto("CIDADE_TRANSPORTADORA")},
                      {{49, 101}, n.Texto("UF_TRANSPORTADORA")},
                      {{49, 107}, n.Texto("INSCRICAO_ESTADUAL_TRANSP")}});
  // The volumes are worked out from the return's id, not read from a header column.
  rd.Imp(51, 4, VolumesNotasDevolucao(n.Valor("ID_DEVOLUCAO_CLIENTE")));
  rd.Imp(51, 21, n.Texto("ESPECIE_VOLUMES"));
  rd.Imp(51, 103, n.Peso("PESO_BRUTO"));
  rd.Imp(51, 126, n.Peso("PESO_LIQUIDO"));
}

void MarcaDalverine(TNotaDevolucao& n) {
  // Without this exit a reprint would overwrite the cancelled state 'C' with 'I'.
  if (n.Texto("SITUACAO") == "C") return;
  ExecutaSQL(kSqlMarcaDalverine,
             {{"id_devolucao_cliente", n.Cabecalho.FieldByName("ID_DEVOLUCAO_CLIENTE")->Value()}});
}

TFolhaDevolucao FolhaDalverine() {
  TFolhaDevolucao f;
  f.Linhas = 66;
  f.Colunas = 140;
  f.Espacamento = Seis;
  f.Fonte = S12cpp;
  f.Setup = false;
  f.SqlCabecalho = CabecalhoCurtoDevolucao;
  // The shared origin text sits between this form's columns and its tail. The replacement adds the
  // classification table to the FROM list and needs the exact text with its two leading blanks; if
  // it found no match, the columns and the join would name a table the query lacks, and it would
  // fail.
  f.SqlItens =
      std::string(kSqlColunasItensDalverine) +
      SubstituiTexto(OrigemItensDevolucao(), "  FROM ", "  FROM VORTA_FIS.CLASSIFICACAO_FISCAL, ") +
      kSqlClassificacaoItensDalverine;
  f.Numero = {0, 0};  // by its last six digits, with the header
  f.Cabecalho = [](TNotaDevolucao& n) { CabecalhoDalverine(n, false); };
  f.AreaItens = AreaItensDalverine;
  f.Totais = TotaisDalverine;
  f.Transporte = TransporteDalverine;
  f.PrimeiraReferencia = f.LinhaTitulo = 53;
  f.UltimaReferencia = 57;
  f.ColReferencia = 23;
  f.Adicional = [](TNotaDevolucao& n) { n.RD.Imp(62, 124, NumeroDalverine(n)); };
  f.Marcacao = MarcaDalverine;
  return f;
}

}  // namespace

void Impressao_Nota_Devolucao_Dalverine(TComponent* Owner, TRDprint* RD) {
  // Built once, on the first call, and shared by all later prints, so nothing that belongs to a
  // single note or run may be stored in it.
  static const TFolhaDevolucao folha = FolhaDalverine();
  ImprimeNotasDevolucao(Owner, RD, folha);
}

}  // namespace vorta
