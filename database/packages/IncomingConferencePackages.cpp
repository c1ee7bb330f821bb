/*
 * Compares what an incoming note invoiced with what arrived, material by material, and classifies
 * the notes it refers to. PplDivergenciaNota runs two queries: one totals pieces and kilos per
 * material and source, the other lists the note's own materials. It joins them in memory, works
 * out the difference, tests it against the material's tolerance and emits one row per material.
 * VerificaNotaReferenciada is independent of this and needs only a count of related documents.
 * Both only read from the database.
 */
#include "database/packages/IncomingConferencePackages.h"

#include <cmath>
#include <map>
#include <string>

#include "database/packages/PackageHelpers.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// Every source that moves the note's goods, one row per material and
// source; kilos count only for materials counted in "KG".
constexpr const char* kSqlFontesDivergencia = R"sql(
SELECT S.CODIGO_MATERIAL, S.FONTE, SUM(NVL(S.QTDE, 0)) QTDE,
       SUM(CASE WHEN M.CODIGO_UNIDADE_MEDIDA = 'KG' THEN NVL(S.PESO, 0) ELSE 0 END) PESO
  FROM (SELECT I.CODIGO_MATERIAL, 'NOTA' FONTE, I.QUANTIDADE QTDE, I.QUANTIDADE PESO
          FROM VORTA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
        UNION ALL
        SELECT R.CODIGO_MATERIAL, 'RECEPCAO', R.QUANTIDADE, R.PESO
          FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_VEN.RECEPCAO_PRODUTO RP,
               VORTA_VEN.ITEM_RECEPCAO_MATERIAL R
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
           AND RP.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA
           AND RP.SERIE = N.SERIE
           AND RP.CODIGO_EMPRESA = N.CODIGO_EMPRESA
           AND R.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO
        UNION ALL
        SELECT P.CODIGO_MATERIAL, 'RECEPCAO', IP.QUANTIDADE, IP.PESO
          FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.FORNECEDOR F, VORTA_VEN.RECEPCAO_PRODUTO RP,
               VORTA_VEN.ITEM_RECEPCAO_PRODUTO IP, VORTA_VEN.PRODUTO P
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
           AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
           AND RP.NUMERO_NOTA_ENTRADA = N.NOTA_ENTRADA
           AND RP.SERIE = N.SERIE
           AND RP.CODIGO_EMPRESA = N.CODIGO_EMPRESA
           AND RP.ID_ENTIDADE = F.ID_ENTIDADE
           AND IP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO
           AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
        UNION ALL
        SELECT P.CODIGO_MATERIAL, 'REFATURAMENTO', IP.QUANTIDADE, IP.QUANTIDADE_PESO
          FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_PEDIDO_REFATURADO BR,
               VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO P
         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA
           AND NVL(B.REFATURAMENTO, 0) = 1
           AND NVL(B.RECEPCAO_FISICA, 0) = 0
           AND BR.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
           AND IP.SEQUENCIAL_PEDIDO = BR.SEQUENCIAL_PEDIDO
           AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
        UNION ALL
        SELECT P.CODIGO_MATERIAL, 'RECEPCAO', L.QUANTIDADE, L.PESO
          FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI,
               VORTA_VEN.ITEM_LOTE_DEVOLUCAO L, VORTA_VEN.PRODUTO P
         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA
           AND BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
           AND L.ID_BOLETIM_OCORRENCIA_DEV_ITEM = BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM
           AND P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
        UNION ALL
        SELECT P.CODIGO_MATERIAL, 'SAIDA', SP.QUANTIDADE, SP.PESO
          FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.ITEM_SAIDA_PRODUTO SP,
               VORTA_VEN.PRODUTO P
         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA
           AND SP.SEQUENCIAL_NOTA_SAIDA = B.SEQUENCIAL_NOTA_SAIDA
           AND P.SEQUENCIAL_PRODUTO = SP.SEQUENCIAL_PRODUTO
        UNION ALL
        SELECT I.CODIGO_MATERIAL, 'COMPLEMENTO', I.QUANTIDADE, I.QUANTIDADE
          FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.NOTA_ENTRADA C, VORTA_MAT.ITEM_ENTRADA I
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
           AND C.NOTA_COMPLEMENTO = N.NOTA_ENTRADA
           AND C.SERIE_COMPLEMENTO = N.SERIE
           AND C.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
           AND C.SITUACAO = 'F'
           AND I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
        UNION ALL
        SELECT D.CODIGO_MATERIAL, 'DEVOLUCAO', D.QUANTIDADE, D.PESO
          FROM VORTA_MAT.ENTRADA_NOTA_DEVOLUCAO E, VORTA_MAT.ITEM_NOTA_DEVOLUCAO D
         WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA
           AND D.ID_NOTA_DEVOLUCAO = E.ID_NOTA_DEVOLUCAO
        UNION ALL
        SELECT A.CODIGO_MATERIAL, CASE A.TIPO_MOVIMENTO WHEN 'S' THEN 'AJUSTE_SAIDA' ELSE 'AJUSTE_ENTRADA' END,
               A.QUANTIDADE, A.PESO
          FROM VORTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE A
         WHERE A.SEQUENCIAL_NOTA_ENTRADA = :NOTA) S,
       VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = S.CODIGO_MATERIAL
 GROUP BY S.CODIGO_MATERIAL, S.FONTE
)sql";

// This list decides which rows come out. DISTINCT keeps a material that sits on several items of
// the note down to one row, and a material found only in another source gets no row.
constexpr const char* kSqlMateriaisNota = R"sql(
SELECT DISTINCT M.CODIGO_MATERIAL, M.NOME, M.CODIGO_UNIDADE_MEDIDA UNIDADE, NVL(M.TOLERANCIA_RECEPCAO, 0) TOLERANCIA
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 ORDER BY M.CODIGO_MATERIAL
)sql";

// The zero defaults matter: a source that is missing for a material is created on lookup and must
// count as nothing.
struct Par {
  double qtde = 0, peso = 0;
};

// Four decimals with thousands grouping; a negative value keeps its sign.
std::string Numero4(double v) { return FormatFloat("#,##0.0000", v); }

TableRows PplDivergenciaNota(Connection& c, Args& a) {
  // Makes a[0] exist even when the call brings no argument, and drops any beyond the first.
  a.resize(1);
  const Variant nota = a[0].Value;
  std::map<double, std::map<std::string, Par>> fontes;
  // The query's UNION ALL keeps identical rows, so two equal items both count; a plain UNION would
  // lose one. Its three 'RECEPCAO' branches (materials, products, returned lots) are summed into
  // one source. For the note and its complements the item quantity fills both columns, and the
  // kilos are then zeroed unless the material's unit is 'KG'.
  for (const Record r : Rows(c, kSqlFontesDivergencia, {{"NOTA", nota}})) {
    Par& p = fontes[r["CODIGO_MATERIAL"].AsFloat()][r["FONTE"].AsString()];
    p.qtde += r["QTDE"].AsFloat();
    p.peso += r["PESO"].AsFloat();
  }
  TableRows linhas;
  for (const Record m : Rows(c, kSqlMateriaisNota, {{"NOTA", nota}})) {
    // Both queries turn the material code into a double in the same way, so the keys meet. A
    // material without movements gets an empty map here, and the lookups below then yield zeros.
    auto& f = fontes[m["CODIGO_MATERIAL"].AsFloat()];
    const Par nf = f["NOTA"], rec = f["RECEPCAO"], refat = f["REFATURAMENTO"], saida = f["SAIDA"],
              comp = f["COMPLEMENTO"], dev = f["DEVOLUCAO"], ajEnt = f["AJUSTE_ENTRADA"],
              ajSai = f["AJUSTE_SAIDA"];
    // Complements raise what was invoiced and returns lower it: a note of 1000 Kg with a
    // complement of 50 and a return of 30 gives 1020.
    const Par faturado{nf.qtde + comp.qtde - dev.qtde, nf.peso + comp.peso - dev.peso};
    // The signs let an adjustment close the gap it was made for. With 1020 Kg invoiced and 990
    // received the difference is -30; an exit adjustment of 30 brings it to 0, and an entry
    // adjustment does the same for a surplus.
    const Par chegou{rec.qtde + refat.qtde + saida.qtde + ajSai.qtde - ajEnt.qtde,
                     rec.peso + refat.peso + saida.peso + ajSai.peso - ajEnt.peso};
    const Par dif{chegou.qtde - faturado.qtde, chegou.peso - faturado.peso};
    const double tolerancia = m["TOLERANCIA"].AsFloat();
    // Kilos decide for what is weighed; pieces for the rest.
    const bool pesado = faturado.peso != 0 || chegou.peso != 0;
    // Kilos are zero for materials not counted in 'KG', so those are compared in pieces. One side
    // with weight is enough to choose kilos, so a weighed material that never arrived is still
    // compared by weight.
    const double diferenca = pesado ? dif.peso : dif.qtde;
    const double base = pesado ? faturado.peso : faturado.qtde;
    // The tolerance is a percentage of what was invoiced, not of what arrived: 2 percent of 1020
    // Kg allows 20.4, so a difference of -30 is outside, while 3 percent allows 30.6 and accepts
    // it. With nothing invoiced the limit is 0. The absolute value keeps the limit usable when
    // returns exceed the invoiced amount.
    const double limite = std::fabs(base) * tolerancia / 100;
    // The small margin absorbs floating-point rounding, so a difference exactly on the limit
    // counts as inside.
    const bool fora = std::fabs(diferenca) > limite + 1e-9;
    // What still needs a manual stock adjustment, whichever way it goes.
    const double ajusteManual = fora ? std::fabs(diferenca) : 0;
    // The text stays empty inside the tolerance and becomes null in the row. It shows the signed
    // difference, whereas the manual adjustment column holds the absolute amount.
    const std::string comoResolver =
        !fora ? std::string()
              : std::string(diferenca < 0 ? "Recebido menos" : "Recebido mais") +
                    " do que a nota fiscal além da tolerância (" + Numero4(diferenca) +
                    (pesado ? " Kg" : " Pç") +
                    "). Ajuste o estoque da nota, solicite nota de complemento ou de devolução "
                    "ao fornecedor.";
    // Values are matched to columns by position, so this order must follow the list in
    // RegisterIncomingConferencePackages. The two adjustment pairs put kilos before pieces, unlike
    // the other sources, which put pieces first.
    linhas.push_back({m["CODIGO_MATERIAL"],
                      m["NOME"],
                      m["UNIDADE"],
                      Variant(tolerancia),
                      Variant(nf.qtde),
                      Variant(nf.peso),
                      Variant(rec.qtde),
                      Variant(rec.peso),
                      Variant(refat.qtde),
                      Variant(refat.peso),
                      Variant(ajEnt.peso),
                      Variant(ajEnt.qtde),
                      Variant(ajSai.peso),
                      Variant(ajSai.qtde),
                      Variant(saida.qtde),
                      Variant(saida.peso),
                      Variant(comp.qtde),
                      Variant(comp.peso),
                      Variant(dev.qtde),
                      Variant(dev.peso),
                      Variant(dif.qtde),
                      Variant(dif.peso),
                      comoResolver.empty() ? Variant() : Variant(comoResolver),
                      Variant(ajusteManual)});
  }
  return linhas;
}

// 1 when the note relates other incoming notes, 2 when it relates outgoing
// notes only, 0 otherwise.
constexpr const char* kSqlReferencias = R"sql(
SELECT COUNT(D.NOTA_ENTRADA_RELACIONADA) ENTRADAS, COUNT(D.NOTA_SAIDA_RELACIONADA) SAIDAS
  FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

Variant VerificaNotaReferenciada(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "VERIFICANOTAREFERENCIADA");
  // COUNT over a column skips nulls, so a document row adds only to the kind of note it names. A
  // note without documents still gives one row, with both counts 0.
  const Records r = Rows(c, kSqlReferencias, {{"NOTA", a[0].Value}});
  if (r.empty()) return Variant(0);
  // Incoming notes are tested first and win over outgoing ones: one incoming and three outgoing
  // give 1, not 2.
  if (r.front()["ENTRADAS"].AsFloat() > 0) return Variant(1);
  return Variant(r.front()["SAIDAS"].AsFloat() > 0 ? 2 : 0);
}

}  // namespace

void RegisterIncomingConferencePackages(PackageRegistry& registry) {
  // A new column goes in here and in the row built by PplDivergenciaNota at the same position.
  // COMO_RESOLVER is declared with 400 characters, which a longer message text has to respect.
  RegisterStandIns(registry, {
                                 Pipelined("VORTA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA",
                                           {{"CODIGO_MATERIAL", "NUMBER"},
                                            {"DESCRICAO_MATERIAL", "VARCHAR2(100)"},
                                            {"UNIDADE_ENTRADA", "VARCHAR2(6)"},
                                            {"TOLERANCIA", "NUMBER"},
                                            {"QTDE_NOTA", "NUMBER"},
                                            {"PESO_NOTA", "NUMBER"},
                                            {"QTDE_RECEPCAO", "NUMBER"},
                                            {"PESO_RECEPCAO", "NUMBER"},
                                            {"QTDE_REFATURAMENTO", "NUMBER"},
                                            {"PESO_REFATURAMENTO", "NUMBER"},
                                            {"AJUSTE_ENTRADA", "NUMBER"},
                                            {"AJUSTE_ENTRADA_PC", "NUMBER"},
                                            {"AJUSTE_SAIDA", "NUMBER"},
                                            {"AJUSTE_SAIDA_PC", "NUMBER"},
                                            {"QUANTIDADE_SAIDA", "NUMBER"},
                                            {"PESO_SAIDA", "NUMBER"},
                                            {"QTDE_NF_COMPLEMENTO", "NUMBER"},
                                            {"PESO_NF_COMPLEMENTO", "NUMBER"},
                                            {"QTDE_NF_DEVOLUCAO", "NUMBER"},
                                            {"PESO_NF_DEVOLUCAO", "NUMBER"},
                                            {"DIFERENCA_QTDE", "NUMBER"},
                                            {"DIFERENCA_PESO", "NUMBER"},
                                            {"COMO_RESOLVER", "VARCHAR2(400)"},
                                            {"DIFERENCA_AJUSTE_MANUAL", "NUMBER"}},
                                           1, PplDivergenciaNota),
                                 Function("VORTA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA",
                                          ftFloat, VerificaNotaReferenciada),
                             });
}

}  // namespace vorta
