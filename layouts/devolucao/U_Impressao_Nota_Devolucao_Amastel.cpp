/*
 * Prints returns on a form whose items may run over several sheets, with its own item query,
 * numbering and marking. FolhaAmastel hands the blocks to the shared frame; AreaItens lays out the
 * rows through TransportaItens, and each full sheet is struck with asterisks before the header is
 * printed again on the next. NumeroAmastel may already mark the return while drawing its number,
 * so MarcaAmastel looks at the database again before it marks. Product notes, ICMS notes and the
 * referenced notes are all printed as item text, and the line counts must match what ItemAmastel
 * prints.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Amastel.h"

#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "layouts/CamposLinha.h"
#include "layouts/NumeracaoNota.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "layouts/devolucao/TransporteDevolucao.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// Passed to the frame and to the shared numbering and marking helpers for their statements; some
// of the statements below carry the same tag in their own text.
constexpr const char* kMarcaAmastel = "/*PRG #6470*/";

// The order matters twice: the first row's rural property gives the address in the header, and the
// numbers are joined in this order in the reference text.
inline constexpr const char* kSqlReferenciasAmastel = R"sql(
 SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.ID_PROPRIEDADE_RURAL
   FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN
  WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA
    AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
  ORDER BY NS.NOTA_SAIDA
)sql";

// The aliases are the ones CabecalhoAmastel reads. The name and address share one column, so a
// property without an address gives its name followed by "-0"; the other null columns give "0",
// and the district is a blank.
inline constexpr const char* kSqlPropriedadeAmastel = R"sql(
select /*PRG #6470*/ nome ||'-'|| nvl(endereco,'0') endereco, ' ' bairro, nvl(cidade,'0') cidade, nvl(cep,'0') cep, nvl(uf,'0') uf, nvl(inscricao_estadual,'0') inscricao_produtor  from vorta_agr.propriedade_rural where id_propriedade_rural  = :propriedade
)sql";

// The parts joined by UNION ALL must keep these thirteen columns in this order. OBSERVACAO comes
// last and is null on a product row, which is how the layout tells products from observation rows;
// those carry zero in VALOR_TOTAL_PRODUTO and so leave the running total alone.
inline constexpr const char* kSqlColunasItensAmastel = R"sql(
SELECT DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,
       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,
       PRODUTO.CODIGO_PRODUTO,
       SUBSTR(PRODUTO.DESCRICAO_FATURAMENTO,1,25) ||'/'|| SUBSTR(LINHA.DESCRICAO,1,20) DESCRICAO_PRODUTO,
       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.ALIQUOTA_IPI,
       SUBSTR(PRODUTO.OBSERVACAO ||
              DECODE(VORTA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM), NULL, NULL,
                     '     Lotes: ' || VORTA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM)),
              1, 85) OBSERVACAO_PRODUTO,
       CF.CODIGO_CLASSIFICACAO, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA,
       ITEM_GRUPO_ICMS.ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA, NULL OBSERVACAO
)sql";

// The returned items with the material's base product, whose ICMS group and
// classification the note carries.
inline constexpr const char* kSqlOrigemItensAmastel = R"sql(
  FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM, VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA,
       VORTA_VEN.ITEM_SAIDA_PRODUTO, VORTA_VEN.PRODUTO, VORTA_FIN.CLIENTE,
       VORTA_VEN.ITEM_GRUPO_ICMS, VORTA_VEN.GRUPO_ICMS, VORTA_MAT.ESTADO, VORTA_MAT.NOTA_SAIDA,
       VORTA_MAT.MATERIAL, VORTA_MAT.FAMILIA, VORTA_MAT.GRUPO, VORTA_VEN.PRODUTO PRODUTO_P,
       VORTA_VEN.LINHA, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA
   AND PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND ESTADO.UF = CLIENTE.UF
   AND MATERIAL.CODIGO_MATERIAL = PRODUTO.CODIGO_MATERIAL
   AND FAMILIA.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA
   AND GRUPO.CODIGO_FAMILIA = MATERIAL.CODIGO_FAMILIA
   AND GRUPO.CODIGO_GRUPO = MATERIAL.CODIGO_GRUPO
   AND PRODUTO_P.CODIGO_MATERIAL = MATERIAL.CODIGO_MATERIAL
   AND PRODUTO_P.CODIGO_UNIDADE_MEDIDA = MATERIAL.CODIGO_UNIDADE_MEDIDA
   AND PRODUTO_P.QUANTIDADE_CAIXA = 1
   AND LINHA.SEQUENCIAL_LINHA = PRODUTO.SEQUENCIAL_LINHA
   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO_P.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS
   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF
   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CF.ID_CLASSIFICACAO_FISCAL (+) = PRODUTO_P.ID_CLASSIFICACAO_FISCAL
)sql";

// Each ICMS note of the return's groups once, then the referenced notes'
// line, both as observation rows.
inline constexpr const char* kSqlObservacoesItensAmastel = R"sql(
UNION ALL
SELECT DISTINCT 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, ITEM_GRUPO_ICMS.OBSERVACAO
)sql";

// Opens with an AND because it continues the WHERE of the origin text placed just before it. The
// row from DUAL comes back whatever the return holds, so the item query has at least this one row.
// ParametrosItens fills :referencias.
inline constexpr const char* kSqlReferenciasItensAmastel = R"sql(
   AND ITEM_GRUPO_ICMS.OBSERVACAO IS NOT NULL
UNION ALL
SELECT 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, :referencias FROM DUAL
)sql";

// Marks the return and writes the note's number on the stock movement of each batch returned. It
// neither commits nor checks the situation: callers run it inside a transaction and decide
// beforehand whether the return is to be marked.
inline constexpr const char* kSqlMarcaAmastel = R"sql(
BEGIN
  UPDATE /*PRG #6470*/ vorta_ven.devolucao_cliente SET situacao = 'I' WHERE id_devolucao_cliente = :id_devolucao_cliente;
  FOR reg IN (SELECT lote.sequencial_conta_corrente
                FROM vorta_ven.devolucao_cliente_item_lote lote, vorta_ven.devolucao_cliente_item item,
                     vorta_ven.devolucao_cliente_nota nota
               WHERE lote.id_devolucao_cliente_item = item.id_devolucao_cliente_item
                 AND item.id_devolucao_cliente_nota = nota.id_devolucao_cliente_nota
                 AND nota.id_devolucao_cliente = :id_devolucao_cliente) LOOP
    UPDATE vorta_ven.conta_corrente_produto SET documento = :nota WHERE sequencial_conta_corrente = reg.sequencial_conta_corrente;
  END LOOP;
END;
)sql";

// The plant's fixed texts, kept with the company's sales parameters.
inline constexpr const char* kSqlTextosFormularioAmastel = R"sql(
SELECT /*PRG #6470*/ REGISTRO_FORMULARIO_DEVOLUCAO, LOCAL_DEVOLUCAO_EMBALAGEM
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :empresa
)sql";

// The packaging declaration, before the plant's collection point.
constexpr const char* kDeclaracao =
    "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
    "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
    "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:";

double EmpresaAmastel(const TNotaDevolucao& n) { return n.Valor("CODIGO_EMPRESA"); }
double DevolucaoAmastel(const TNotaDevolucao& n) { return n.Valor("ID_DEVOLUCAO_CLIENTE"); }

// Runs the query anew on each call and hands the result to the caller. The header calls it again
// on every further sheet.
Owned<TQuery> Referencias(const TNotaDevolucao& n) {
  return AbreQuery(kSqlReferenciasAmastel,
                   {{"ID_DEVOLUCAO_CLIENTE", Variant(DevolucaoAmastel(n))}});
}

// A company without a parameters row gives an empty text, so the form prints without it instead of
// stopping.
std::string TextoFormulario(const TNotaDevolucao& n, const char* coluna) {
  Owned<TQuery> q =
      AbreQuery(kSqlTextosFormularioAmastel, {{"empresa", Variant(EmpresaAmastel(n))}});
  return q->IsEmpty() ? "" : q->FieldByName(coluna)->AsString();
}

// Needed on every sheet: ContinuaAmastel prints it on those that go on, Totais on the last.
void Registro(TNotaDevolucao& n) {
  n.RD.Imp(40, 78, TextoFormulario(n, "REGISTRO_FORMULARIO_DEVOLUCAO"));
}

// Not yet printed: the company's next number, the return marked with it in
// the same transaction. Printed before, or a transfer: the note's own.
double NumeroAmastel(TNotaDevolucao& n) {
  // Nothing is drawn from the sequence in these cases. A return that is not yet 'I' is still
  // marked afterwards by MarcaAmastel, with the incoming note's number.
  if (ValorConfiguracao("controla_formulario").AsFloat() != 0 ||
      n.Texto("SITUACAO_DEVOLUCAO") == "I" || n.Texto("TIPO_NOTA") == "T")
    return n.Valor("NOTA_ENTRADA");
  // With SITUACAO at 'I' or 'C' the number is drawn but the return is not marked here (the false
  // below). MarcaAmastel does that after printing, since it looks at the return's situation and
  // not at this column.
  const std::string situacao = n.Texto("SITUACAO");
  if (situacao == "I" || situacao == "C")
    return NumeraDevolucao(EmpresaAmastel(n), DevolucaoAmastel(n), false, kMarcaAmastel);
  // The number drawn, the return marked with it and its batches' stock
  // movements taking it are one piece of work.
  return NumeraNotaTravada(
      Variant(EmpresaAmastel(n)), true,
      [&](double numero) {
        // The order here is number, return, company, while NumeraDevolucao takes company, then
        // return. They are all doubles, so a swap would compile. Both statements run while the
        // number is locked; if either fails, the number is not kept.
        MarcaNotaDevolucao(numero, DevolucaoAmastel(n), EmpresaAmastel(n), kMarcaAmastel);
        ExecutaSQL(kSqlMarcaAmastel, {{"id_devolucao_cliente", Variant(DevolucaoAmastel(n))},
                                      {"nota", Variant(numero)}});
      },
      kMarcaAmastel);
}

// The rural property of the return's first outgoing note stands for the
// client's address; without one, the client's own.
void CabecalhoAmastel(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  // Either empty or all six values in the order of the list below. The calls to ou read them by
  // position, cep being 2 and cidade 3, so the list and the indexes must change together.
  std::vector<std::string> p;
  Owned<TQuery> referencias = Referencias(n);
  if (!referencias->IsEmpty()) {
    // Only the first referenced note is looked at, the one with the lowest number. A null property
    // id matches no row, so the client's address is then used even when a later note has a
    // property.
    Owned<TQuery> propriedade =
        AbreQuery(kSqlPropriedadeAmastel,
                  {{"propriedade", referencias->FieldByName("ID_PROPRIEDADE_RURAL")->Value()}});
    if (!propriedade->IsEmpty())
      for (const char* c : {"endereco", "bairro", "cep", "cidade", "uf", "inscricao_produtor"})
        p.push_back(propriedade->FieldByName(c)->AsString());
  }
  // All or nothing: once a property is found its values replace the client's in all six places,
  // including the "0" and the blank that stand for missing ones.
  auto ou = [&](size_t i, const char* coluna) { return p.empty() ? n.Texto(coluna) : p[i]; };
  ImpCamposLinha(rd, {{{7, 2}, Copy(n.Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 25)},
                      {{7, 34}, n.Texto("CODIGO_NATUREZA_OPERACAO")},
                      {{10, 2}, n.Texto("RAZAO_SOCIAL_CLIENTE")},
                      {{10, 64}, n.DocumentoCliente()},
                      {{10, 87}, n.Data("DATA_EMISSAO")},
                      {{12, 2}, ou(0, "ENDERECO_CLIENTE")},
                      {{12, 48}, ou(1, "BAIRRO_CLIENTE")},
                      {{12, 73}, ou(2, "CEP_CLIENTE")},
                      {{12, 87}, Copy(n.Data("DATA_ENTRADA"), 1, 10)},
                      {{14, 2}, ou(3, "CIDADE_CLIENTE")},
                      {{14, 60}, ou(4, "UF_CLIENTE")},
                      {{14, 64}, ou(5, "INSCRICAO_ESTADUAL_CLIENTE")}});
}

// "DEVOLUCAO REFERENTE NF(s): " and the referenced notes joined by "/".
void ParametrosItens(TNotaDevolucao& n, TQuery& itens) {
  // Notes 101 and 102 give "DEVOLUCAO REFERENTE NF(s): 101/102". RecNo starts at 1, so the first
  // number gets no slash. The lead takes 27 of the 155 characters an observation row can print.
  Owned<TQuery> referencias = Referencias(n);
  std::string texto = "DEVOLUCAO REFERENTE NF(s): ";
  for (referencias->First(); !referencias->Eof(); referencias->Next())
    texto +=
        (referencias->RecNo() > 1 ? "/" : "") + referencias->FieldByName("NOTA_SAIDA")->AsString();
  itens.ParamByName("referencias").SetAsString(texto);
}

// A product's note (and batches) and an observation row take 55 characters
// on a line and up to 100 more on the next.
int LinhasDoTexto(const std::string& texto) { return Length(texto) > 55 ? 2 : 1; }

// Must agree with what ItemAmastel prints, or sheets would break in the wrong place. A product
// with a note of 85 characters counts 1 + 2 = 3 lines, one without a note 1; an observation row
// counts 1 up to 55 characters and 2 beyond.
int Linhas(TQuery& q) {
  const std::string observacao = q.FieldByName("OBSERVACAO")->AsString();
  if (!observacao.empty()) return LinhasDoTexto(TextoEmUmaLinha(observacao));
  const std::string produto = q.FieldByName("OBSERVACAO_PRODUTO")->AsString();
  return 1 + (produto.empty() ? 0 : LinhasDoTexto(TextoEmUmaLinha(produto)));
}

void TextoAmastel(TRDprint& rd, int linha, int coluna, const std::string& texto) {
  rd.ImpF(linha, coluna, texto, {comp17});
}

// The line is shared with TransportaItens, which goes on from wherever it is left. On a product
// row it ends on the last line printed.
void ItemAmastel(TNotaDevolucao& n, int& linha) {
  TRDprint& rd = n.RD;
  TQuery& q = n.Itens;
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
  const std::string observacao = TextoEmUmaLinha(t("OBSERVACAO"));
  if (!observacao.empty()) {
    // Below the row's own line, which stays blank.
    TextoAmastel(rd, linha + 1, 2, Copy(observacao, 1, 55));
    if (Length(observacao) > 55) {
      ++linha;
      TextoAmastel(rd, linha + 1, 2, Copy(observacao, 56, 100));
    }
    return;
  }
  rd.Imp(linha, 2, t("CODIGO_PRODUTO"));
  rd.Imp(linha, 8, Copy(t("DESCRICAO_PRODUTO"), 1, 39));
  rd.Imp(linha, 48, t("CODIGO_SITUACAO_TRIBUTARIA"));
  rd.Imp(linha, 53, t("CODIGO_UNIDADE_MEDIDA"));
  // Starts in the same column as the unit but is right-aligned in 10, so it ends in column 62:
  // "12,000" takes 57 to 62 and leaves room for a short unit at 53.
  rd.Imp(linha, 53, AlinhaDireita(FormatFloat("##0.000#", v("QUANTIDADE")), 10));
  rd.Imp(linha, 65, AlinhaDireita(FormatFloat("###,###,##0.00", v("VALOR_UNITARIO")), 10));
  rd.Imp(linha, 79, AlinhaDireita(FormatFloat("###,###,##0.00", v("VALOR_TOTAL_PRODUTO")), 11));
  TField* aliquota = q.FieldByName("ALIQUOTA_ICMS");
  // AsFloat cannot tell a null rate from a real zero, so the pattern does: "0" prints "0%" for an
  // exempt rate, while "###" leaves just the percent sign for a null one.
  rd.Imp(linha, 94, FormatFloat(aliquota->IsNull() ? "###" : "0", aliquota->AsFloat()) + "%");
  const std::string produto = TextoEmUmaLinha(t("OBSERVACAO_PRODUTO"));
  if (produto.empty()) return;
  // The product's note goes below its row, indented to the description's column: characters 1 to
  // 55 first, 56 to 155 on a second line.
  ++linha;
  TextoAmastel(rd, linha, 8, Copy(produto, 1, 55));
  if (Length(produto) > 55) {
    ++linha;
    TextoAmastel(rd, linha, 8, Copy(produto, 56, 100));
  }
}

// The positions are those Totais and TransporteAmastel fill on the last sheet. When a box moves
// there it has to move here too, or the asterisks miss it.
void ContinuaAmastel(TNotaDevolucao& n) {
  ImprimeAsteriscos(n.RD, {42, 44}, {8, 24, 50, 70, 82}, 6);
  ImprimeAsteriscos(n.RD, {{47, 4, 16},
                           {47, 58, 3},
                           {47, 60, 8},
                           {47, 75, 3},
                           {49, 4, 16},
                           {49, 48, 16},
                           {49, 71, 3},
                           {49, 75, 9},
                           {51, 10, 3},
                           {51, 20, 5},
                           {51, 72, 7},
                           {51, 85, 7}});
  Registro(n);
  // By the last six digits: 1234567 prints as 234567. Rodape prints the number on the last sheet.
  n.RD.Imp(63, 5, UltimosSeisDigitos(n.Numero));
}

void AreaItens(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  TQuery& itens = n.Itens;
  // The observation rows follow the products, the first of them below a
  // blank line of its own: that line takes room in the area too.
  int primeiraObservacao = 0;
  // Record numbers start at 1, so 0 means that no observation was found. The loop leaves the query
  // beyond that row, which does no harm because TransportaItens goes back to the first.
  for (itens.First(); !itens.Eof() && !primeiraObservacao; itens.Next())
    if (!itens.FieldByName("OBSERVACAO")->AsString().empty()) primeiraObservacao = itens.RecNo();
  TTransporteDevolucao regras;
  regras.Inicio = 21;
  regras.Primeira = 15;
  regras.Seguintes = 14;
  regras.TransportaNegativo = true;
  // The return's observation takes the area's last line on the note's last
  // sheet: rows that fill the sheet send the totals to a sheet of their own.
  regras.FechaCheia = !Trim(TextoEmUmaLinha(n.Texto("OBSERVACAO"))).empty();
  // The first observation row counts one line more, for the blank above it. Two products without
  // notes and a short reference row make 1 + 1 + 2 = 4 lines.
  regras.Linhas = [&] { return Linhas(itens) + (itens.RecNo() == primeiraObservacao ? 1 : 0); };
  regras.Item = [&](int& linha) { ItemAmastel(n, linha); };
  TransporteCurto(regras, rd, 1, 28);
  // The order is fixed: the old sheet gets its asterisks, registration and number before the page
  // turns, and the "XX" and header go on the new one. The frame prints these only on the first
  // sheet, so they are repeated here at the position set in f.Xx. When the last row fills a sheet,
  // the totals land on the page opened here.
  regras.Fecha = [&](int, int) {
    ContinuaAmastel(n);
    rd.Novapagina();
    rd.Imp(2, 75, "XX");
    CabecalhoAmastel(n);
  };
  int linha = 0;
  n.Folhas = TransportaItens(n.Itens, regras, linha);
}

void Totais(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  const std::string observacao = TextoEmUmaLinha(n.Texto("OBSERVACAO"));
  for (int i = 0; i < 3; ++i) TextoAmastel(rd, 36 + i, 2, Copy(observacao, 1 + 60 * i, 60));
  Registro(n);
  rd.Imp(42, 8, n.Quantia("BASE_ICMS"));
  rd.Imp(42, 24, n.Quantia("IMPOSTO_ICMS"));
  // This box and the other three "0,00" below are constants, not values read from the return.
  rd.Imp(42, 50, "0,00");
  rd.Imp(42, 70, "0,00");
  rd.Imp(42, 82, n.Quantia("TOTAL_PRODUTOS"));
  rd.Imp(44, 8, n.Quantia("FRETE"));
  rd.Imp(44, 24, "0,00");
  rd.Imp(44, 50, "0,00");
  rd.Imp(44, 70, n.Quantia("VALOR_TOTAL_IPI"));
  rd.Imp(44, 82, n.Quantia("VALOR_TOTAL"));
}

void TransporteAmastel(TNotaDevolucao& n) {
  TRDprint& rd = n.RD;
  ImpCamposLinha(rd, {{{47, 4}, n.Texto("RAZAO_SOCIAL_TRANSPORTADORA")},
                      {{47, 58}, n.Texto("TIPO_FRETE")},
                      {{47, 60}, n.Texto("PLACA_VEICULO")},
                      {{47, 75}, n.Texto("CGC_TRANSPORTADORA")},
                      {{49, 4}, n.Texto("ENDERECO_TRANSPORTADORA")},
                      {{49, 48}, n.Texto("CIDADE_TRANSPORTADORA")},
                      {{49, 71}, n.Texto("UF_TRANSPORTADORA")},
                      {{49, 75}, n.Texto("INSCRICAO_ESTADUAL_TRANSP")}});
  // Asked from the return's outgoing notes by a query of its own, not read from the header;
  // without volumes the box stays blank.
  rd.Imp(51, 10, VolumesNotasDevolucao(DevolucaoAmastel(n), kMarcaAmastel));
  rd.Imp(51, 20, n.Texto("ESPECIE_VOLUMES"));
  rd.Imp(51, 72, n.Peso("PESO_BRUTO"));
  rd.Imp(51, 85, n.Peso("PESO_LIQUIDO"));
}

// The packaging declaration with the plant's collection point, in six lines
// of 60 and one of up to 40 (lines 53 to 59), and the number.
void Rodape(TNotaDevolucao& n) {
  const std::string declaracao = kDeclaracao + TextoFormulario(n, "LOCAL_DEVOLUCAO_EMBALAGEM");
  // Seven slices at fixed positions, 6 x 60 + 40 = 400 characters, so a break can fall inside a
  // word. The collection point comes last, and it is the part cut when the whole text is longer.
  for (int i = 0; i < 7; ++i) {
    const std::string fatia = Copy(declaracao, 1 + 60 * i, i < 6 ? 60 : 40);
    if (!fatia.empty()) TextoAmastel(n.RD, 53 + i, 2, fatia);
  }
  n.RD.Imp(61, 5, n.NumeroImpresso());
}

// After its note the return is marked printed, unless it is already (when
// the run began, or by the number it drew), and its batches' stock
// movements take the note's number.
void MarcaAmastel(TNotaDevolucao& n) {
  // The header was read before the number was drawn, so it still shows the old situation when
  // NumeroAmastel marked the return in this run. The second test reads the table for that case. A
  // return printed in an earlier run stops here and its movements keep the number they have.
  if (n.Texto("SITUACAO_DEVOLUCAO") == "I") return;
  if (BuscaValorCampo("VORTA_VEN.DEVOLUCAO_CLIENTE", "SITUACAO", "ID_DEVOLUCAO_CLIENTE",
                      Variant(DevolucaoAmastel(n)))
          .AsString() == "I")
    return;
  // The situation and the movements' numbers change together or not at all.
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(kSqlMarcaAmastel, {{"id_devolucao_cliente", Variant(DevolucaoAmastel(n))},
                                  {"nota", Variant(n.Numero)}});
  });
}

TFolhaDevolucao FolhaAmastel() {
  TFolhaDevolucao f;
  f.Linhas = 66;
  f.Colunas = 140;
  f.Espacamento = Seis;
  f.Fonte = S12cpp;
  f.Marca = kMarcaAmastel;
  // CabecalhoAmastel finds the property from the referenced notes, so the one chosen on the screen
  // is not used; for the same reason the header statement below ignores its argument and asks for
  // the client's address.
  f.PropriedadeDaTela = false;
  f.SqlCabecalho = [](bool) { return CabecalhoCurtoDevolucao(false); };
  // The origin text comes twice, once for the product rows and once for the ICMS notes, and each
  // of the other pieces fits only in its place. AreaItens counts on the products coming before the
  // observation rows.
  f.SqlItens = std::string(kSqlColunasItensAmastel) + kSqlOrigemItensAmastel +
               kSqlObservacoesItensAmastel + kSqlOrigemItensAmastel + kSqlReferenciasItensAmastel;
  f.ParametrosItens = ParametrosItens;
  f.NumeroNota = NumeroAmastel;
  f.Xx = {2, 75};
  // No position, so the frame leaves the number out at the top; Rodape prints it.
  f.Numero = {0, 0};  // at the foot
  f.Cabecalho = CabecalhoAmastel;
  f.AreaItens = AreaItens;
  f.Totais = Totais;
  f.Transporte = TransporteAmastel;
  f.Referencias = false;  // a row of the items
  f.Adicional = Rodape;
  f.Marcacao = MarcaAmastel;
  return f;
}

}  // namespace

void Impressao_Nota_Devolucao_Amastel(TComponent* Owner, TRDprint* RD) {
  // Built once for all runs. Its blocks capture nothing and take the return's state from their
  // argument, so nothing passes from one run to the next through it.
  static const TFolhaDevolucao folha = FolhaAmastel();
  ImprimeNotasDevolucao(Owner, RD, folha);
}

}  // namespace vorta
