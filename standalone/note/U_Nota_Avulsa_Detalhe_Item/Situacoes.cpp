// Which taxes apply to the item and at which rates: the ICMS group defaults
// of the product, the tax situations and the edits they open, the
// PIS/COFINS rules of method B, and the taxes of the referenced note.
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "standalone/note/U_Nota_Avulsa.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item/Comum.h"

namespace vorta {

using namespace item_avulsa;

namespace {

// Le picks these columns up by name, and a column it does not find counts as 0 without any error.
// Renaming an alias here must therefore go together with Le. This query has no
// TRIBUTADO_ALIQUOTA_ZERO, so AliquotaZero stays 0 for ICMS.
const char* const kSqlSituacaoIcms = R"sql(
SELECT /*PRG# 4488*/ T.DESCRICAO, T.DIFERIMENTO, T.CODIGO_TIPO_TRIBUTACAO, T.CODIGO_TIPO_REDUCAO,
       T.SUBSTITUICAO_TRIBUTARIA
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA T
 WHERE T.codigo_situacao_tributaria = :codigo_situacao_tributaria
)sql";

// The OPERACAO filter is part of the lookup: a code registered only under another operation
// returns no row, Le hands back zeros, and verifica_situacao then treats the IPI as not taxed.
const char* const kSqlSituacaoIpi = R"sql(
SELECT /*PRG# 4488*/ S.DESCRICAO, S.CODIGO_TIPO_TRIBUTACAO, S.TRIBUTADO_ALIQUOTA_ZERO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI S
 WHERE S.CODIGO_SITUACAO_IPI = :CODIGO
   AND S.OPERACAO = 'S'
)sql";

// Serves both PIS and COFINS, which share one table of codes. The column names match the IPI
// query, so Le can read either one.
const char* const kSqlSituacaoPisCofins = R"sql(
SELECT /*PRG# 4488*/ S.DESCRICAO, S.CODIGO_TIPO_TRIBUTACAO, S.TRIBUTADO_ALIQUOTA_ZERO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S
 WHERE S.CODIGO_SITUACAO_PIS_COFINS = :CODIGO
   AND S.OPERACAO = 'S'
)sql";

// Backs the check in DBEditSituacaoPisExit. It matches on the code alone, without the OPERACAO
// filter, and supplies the description; the tax type still comes from kSqlSituacaoPisCofins.
const char* const kSqlPisCofinsPagina = R"sql(
select codigo_situacao_pis_cofins, descricao from vorta_fis.situacao_tributaria_pis_cofins where codigo_situacao_pis_cofins = :CODIGO_SITUACAO_PIS_COFINS
)sql";

// The ICMS group row of the unit product of the entered product's material
// for the customer's region and the note's category, with the rule of the
// customer's kind applied, and its two benefit rows.
const char* const kSqlGrupoIcms = R"sql(
SELECT /*PRG# 4488*/
       CASE WHEN :SIMPLES_NACIONAL = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1
              THEN I.CST_SIMPLES_NACIONAL
            WHEN :CONSUMIDOR_FINAL = 1
              THEN NVL(I.CST_CONSUMIDOR_FINAL, I.CODIGO_SITUACAO_TRIBUTARIA)
            ELSE I.CODIGO_SITUACAO_TRIBUTARIA END SITUACAO,
       NVL(CASE WHEN :SIMPLES_NACIONAL = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1
                  THEN I.ALIQUOTA_SIMPLES_NACIONAL
                WHEN :CONSUMIDOR_FINAL = 1 THEN NVL(I.ALIQUOTA_CONSUMIDOR_FINAL, I.ALIQUOTA_ICMS)
                ELSE I.ALIQUOTA_ICMS END, 0) ALIQUOTA,
       CASE WHEN :SIMPLES_NACIONAL = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1
              THEN I.REDUCAO_SIMPLES_NACIONAL
            WHEN :CONSUMIDOR_FINAL = 1 THEN NVL(I.REDUCAO_CONSUMIDOR_FINAL, I.REDUCAO_BASE_ICMS)
            ELSE I.REDUCAO_BASE_ICMS END REDUCAO,
       NVL(CASE WHEN :SIMPLES_NACIONAL = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1
                  THEN I.ICMS_DIFERIDO_SIMPLES_NACIONAL
                WHEN :CONSUMIDOR_FINAL = 1 THEN NVL(I.ICMS_DIFERIDO_CONSUMIDOR_FINAL, I.ICMS_DIFERIDO)
                ELSE I.ICMS_DIFERIDO END, 0) ICMS_DIFERIDO,
       CASE WHEN I.TIPO_FUNDO_POBREZA_DIFAL = 'G' THEN I.ALIQUOTA_FUNDO_POBREZA_DIFAL
            ELSE (SELECT AF.PERCENTUAL_FUNDO_POBREZA FROM VORTA_VEN.ALIQUOTA_FUNDO_POBREZA AF
                   WHERE AF.UF = :ESTADO_CLIENTE
                     AND AF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL) END
         ALIQUOTA_FUNDO_POBREZA_DIFAL,
       CF.CODIGO_SITUACAO_IPI, I.IVA_INCISO, I.ALIQUOTA_INTERNA_DEST_DIFAL,
       I.ALIQ_INT_REDUCAO_DEST_DIFAL, NVL(I.REDUCAO_SUBSTITUICAO, 0) REDUCAO_SUBSTITUICAO,
       NVL(I.ICMS_INTERNO, 0) ICMS_INTERNO, BID.ALIQUOTA_BENEFICIO_FISCAL ALIQUOTA_DESONERACAO_BENEFICIO,
       NVL(I.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,
       NVL(I.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS,
       NVL(I.DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS,
       NVL(I.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,
       NVL(I.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS,
       NVL(I.FORMA_DIFAL_CONSUMIDOR_FINAL, 'N') FORMA_DIFAL_CONSUMIDOR_FINAL,
       BCP.BENEFICIO_FISCAL, BCP.ALIQUOTA_CREDITO_PRESUMIDO, BCP.ALIQUOTA_RETENCAO,
       BCP.GERAR_TITULO_PAGAR_RETENCAO, BCP.UF, BCP.CODIGO_AJUSTE, BCP.ID_HISTORICO_ICMS,
       BCP.OBSERVACAO, BCP.CODIGO_AJUSTE_APURACAO, BCP.ALIQUOTA_CUSTO_ICMS,
       NVL(BID.POSSUI_RESOLUCAO_SEFAZ_33, 0) POSSUI_RESOLUCAO_SEFAZ_33,
       BID.ALIQUOTA_BENEFICIO_FISCAL, BID.REDUCAO_BENEFICIO_FISCAL,
       DECODE(NVL(BID.POSSUI_RESOLUCAO_SEFAZ_33, 0), 1, BID.CODIGO_AJUSTE, NULL)
         CODIGO_AJUSTE_ICMS_DESONERADO
  FROM VORTA_VEN.ITEM_GRUPO_ICMS I
  JOIN VORTA_VEN.PRODUTO P ON P.SEQUENCIAL_GRUPO_ICMS = I.SEQUENCIAL_GRUPO_ICMS
  LEFT JOIN VORTA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL
  LEFT JOIN VORTA_VEN.GRUPO_ICMS_BENEFICIO_FISCAL BCP
    ON BCP.SEQUENCIAL_ITEM_GRUPO_ICMS = I.SEQUENCIAL_ITEM_GRUPO_ICMS
   AND BCP.BENEFICIO_FISCAL = 'CP'
   AND BCP.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND BCP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN VORTA_VEN.GRUPO_ICMS_BENEFICIO_FISCAL BID
    ON BID.SEQUENCIAL_ITEM_GRUPO_ICMS = I.SEQUENCIAL_ITEM_GRUPO_ICMS
   AND BID.BENEFICIO_FISCAL = 'ID'
 WHERE I.DESTINO = :DESTINO
   AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND P.QUANTIDADE_CAIXA = 1
   AND P.CODIGO_MATERIAL = (SELECT P2.CODIGO_MATERIAL FROM VORTA_VEN.PRODUTO P2
                             WHERE P2.CODIGO_PRODUTO = :CODIGO_PRODUTO)
)sql";

// Needed just for the refusal in AplicaGrupoIcms: when kSqlGrupoIcms finds no row, the message
// still has to name the product's group.
const char* const kSqlCodigoGrupo = R"sql(
SELECT /*PRG# 4488*/ G.CODIGO_GRUPO_ICMS FROM VORTA_VEN.PRODUTO P, VORTA_VEN.GRUPO_ICMS G
 WHERE G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

// The outer join keeps a customer that has no ENTIDADE row, and SIMPLES_NACIONAL then reads 0. The
// two flags are bound into kSqlGrupoIcms, where they select the column set of the rule.
const char* const kSqlClienteIcms = R"sql(
SELECT /*PRG# 4488*/ NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL,
       NVL(E.SIMPLES_NACIONAL, 0) SIMPLES_NACIONAL
  FROM VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE (+) = C.ID_ENTIDADE
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

const char* const kSqlPesquisaSituacaoIcms = R"sql(
SELECT Codigo_Situacao_Tributaria "Situação Tributária", Descricao "Descrição" FROM VORTA_FIS.Situacao_Tributaria ORDER BY Codigo_Situacao_Tributaria
)sql";

// Carries the same OPERACAO filter as kSqlSituacaoIpi, so a code chosen from this list is one that
// Le can find again.
const char* const kSqlPesquisaSituacaoIpi = R"sql(
SELECT S.CODIGO_SITUACAO_IPI "Situação Tributária", S.DESCRICAO "Descrição" FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI S WHERE S.OPERACAO = 'S' ORDER BY S.CODIGO_SITUACAO_IPI
)sql";

const char* const kSqlPesquisaSituacaoPisCofins = R"sql(
SELECT CODIGO_SITUACAO_PIS_COFINS "Situação Tributária", DESCRICAO "Descrição" FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'S' ORDER BY CODIGO_SITUACAO_PIS_COFINS
)sql";

const char* const kSqlPesquisaPis = R"sql(
select cst.codigo_situacao_pis_cofins "Código", cst.descricao "Descrição" from vorta_fis.situacao_tributaria_pis_cofins cst where cst.operacao = 'S'
)sql";

// The zero defaults matter: an empty or unknown code yields Tipo 0, which matches none of the
// tested types (1, 2 or 3) and so lands in the closing branches of verifica_situacao.
struct TSituacao {
  int Tipo = 0;
  int TipoReducao = 0;
  int Substituicao = 0;
  int AliquotaZero = 0;
  int Diferimento = 0;
  std::string Descricao;
};

// Reads one situation row through any of the three situation queries; parametro must be the bind
// name used in that SQL. An empty code skips the database, and both it and a code without a row
// return the all-zero TSituacao, so callers cannot tell the two apart.
TSituacao Le(const char* sql, const char* parametro, const std::string& codigo) {
  TSituacao s;
  if (codigo.empty()) return s;
  auto q = AbreQuery(sql, {{parametro, Variant(codigo)}});
  if (q->IsEmpty()) return s;
  // The null test on the field lets one reader serve queries with different columns: the IPI
  // query, for instance, has no DIFERIMENTO and gives 0. Decimals are cut off by the cast to int.
  auto n = [&](const char* c) {
    TField* f = q->FindField(c);
    return f && !f->IsNull() ? static_cast<int>(f->AsFloat()) : 0;
  };
  s.Tipo = n("CODIGO_TIPO_TRIBUTACAO");
  s.TipoReducao = n("CODIGO_TIPO_REDUCAO");
  s.Substituicao = n("SUBSTITUICAO_TRIBUTARIA");
  s.AliquotaZero = n("TRIBUTADO_ALIQUOTA_ZERO");
  s.Diferimento = n("DIFERIMENTO");
  s.Descricao = Texto(q.get(), "DESCRICAO");
  return s;
}

}  // namespace

// Brings the edits and the item's tax fields in line with the four codes. Edits are opened or
// closed in any state, while fields are zeroed only during editing. Mind the argument order:
// COFINS comes before PIS, and since all four are strings the compiler will not catch a swap. The
// sections run in sequence and later ones may override earlier ones; number 10 has to stay last,
// because section 1 closes DBEditIcms for an untaxed code and 10 opens it again.
void TF_Nota_Avulsa_Detalhe_Item::verifica_situacao(const std::string& situacao_icms,
                                                    const std::string& situacao_ipi,
                                                    const std::string& situacao_cofins,
                                                    const std::string& situacao_pis) {
  TQuery* i = Item();
  const bool editando = Editando();
  auto zera = [&](const char* c) {
    if (editando) Zera(i, c);
  };
  const bool complementar = v_nota_complementar == 1;
  const bool transferencia = Detalhe() && Detalhe()->NFE_transferencia_icms == 1;
  const TSituacao icms = Le(kSqlSituacaoIcms, "codigo_situacao_tributaria", situacao_icms);
  V_CodigoTipoReducao = icms.TipoReducao;
  V_CodigoTipoTributacao = icms.Tipo;
  V_CodigoSituacaoTributaria = situacao_icms;
  const TSituacao ipi = Le(kSqlSituacaoIpi, "CODIGO", situacao_ipi);
  const TSituacao pis = Le(kSqlSituacaoPisCofins, "CODIGO", situacao_pis);
  const TSituacao cofins = Le(kSqlSituacaoPisCofins, "CODIGO", situacao_cofins);
  const bool icmsTributado = icms.Tipo == 1;
  // On an ICMS-transfer note a positive ICMS rate survives an untaxed situation, for example a
  // rate of 12 when the IPI edit is left. SituacaoIcmsExit zeroes ICMS before calling here, so on
  // that path this is false and the fields are cleared.
  const bool mantemIcms = transferencia && Numero(i, "ICMS") > 0;

  // 1 and 2: ICMS
  if (icmsTributado) {
    // The reduction edits open only if the code has a reduction type. Without one, the percentage
    // is zeroed during editing, so that an old reduction does not stay behind a closed edit.
    const bool reduz = icms.TipoReducao != 0;
    Libera(DBEditReducao, reduz);
    Libera(DBEditReducaoC, reduz);
    if (!reduz) {
      zera("REDUCAO_BASE_ICMS");
      // The remembered values are reset even when the item is not being edited, unlike the field
      // zeroed just above.
      old_aliquota_desoneracao = old_reducao_base_icms = 0;
    }
    Libera(DBEditIcms, true);
    Libera(DBEditIcmsC, true);
    // A complement note may carry an ICMS base and value typed by hand, so those two edits open as
    // well. For other notes this branch leaves their state as it was.
    if (complementar) {
      Libera(DBEditBaseIcmsC, true);
      Libera(DBEditValorIcmsC, true);
    }
  } else {
    for (TDBEdit* e : {DBEditReducao, DBEditIcms, DBEditIcmsC, DBEditValorIcmsC, DBEditReducaoC})
      Libera(e, false);
    // In a complement the base stays open although rate, value and reduction are closed.
    if (complementar) Libera(DBEditBaseIcmsC, true);
    if (!mantemIcms) {
      for (const char* c : {"ICMS", "VALOR_ICMS_NFE", "REDUCAO_BASE_ICMS", "ALIQUOTA_ICMS_NFE"})
        zera(c);
      old_aliquota_desoneracao = old_reducao_base_icms = 0;
    }
  }

  // 3 and 4: ICMS ST
  std::initializer_list<TControl*> st{
      DBRadioModalidadeSt,    DBEditBaseSt,       DBEditAliquotaSt,   DBEditReducaoSt,
      DBEditValorSt,          DBLookupFormatoSt,  DBEditBaseStRetido, DBEditReducaoStRetido,
      DBEditAliquotaStRetido, DBEditValorStRetido};
  // Substitution is a flag of its own, independent of the tax type: an untaxed code can still have
  // ICMS ST, which is why the inner branch tests icmsTributado again.
  if (icms.Substituicao == 1) {
    Reabre(Q_ICMSST);
    for (TControl* c : st) Libera(c, true);
    // Without a positive ST rate the dependent percentages and values, the retained ones included,
    // mean nothing and are zeroed. With a rate of 18 they are kept; with 0 or null an old
    // VALOR_ICMS_ST of 50 goes to 0. BASE_CALCULO_ICMS_ST is not in the list and keeps its value.
    if (!(Numero(i, "ALIQUOTA_ICMS_ST") > 0))
      for (const char* c : {"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST",
                            "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO",
                            "ALIQUOTA_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
        zera(c);
    // Fills only an empty ST modality, from the item's own ICMS modality; one already chosen is
    // kept.
    if (editando && i->FieldByName("MODALIDADE_ICMS_ST")->IsNull())
      Define(i, "MODALIDADE_ICMS_ST", i->FieldByName("MODALIDADE_ICMS")->Value());
    Libera(DBRadioModalidadeStC, true);
    // Substitution on a taxed code opens the complement page's ST base, value and rate, with the
    // reduction following the reduction type. On an untaxed code these edits close and rate,
    // reduction and value are zeroed, while the edits in st stay open from above.
    if (icmsTributado) {
      const bool reduz = icms.TipoReducao != 0;
      Libera(DBEditReducaoStC, reduz);
      if (!reduz) zera("REDUCAO_BASE_ICMS_ST");
      for (TDBEdit* e : {DBEditBaseStC, DBEditValorStC, DBEditAliquotaStC}) Libera(e, true);
    } else {
      for (TDBEdit* e : {DBEditBaseStC, DBEditValorStC, DBEditAliquotaStC, DBEditReducaoStC})
        Libera(e, false);
      for (const char* c : {"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"}) zera(c);
    }
  } else {
    for (TControl* c : st) Libera(c, false);
    for (TControl* c :
         std::initializer_list<TControl*>{DBRadioModalidadeStC, DBEditBaseStC, DBEditValorStC,
                                          DBEditAliquotaStC, DBEditReducaoStC})
      Libera(c, false);
    for (const char* c :
         {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"})
      zera(c);
  }

  // 5: IPI
  if (ipi.Tipo != 1 || ipi.AliquotaZero == 1) {
    for (TDBEdit* e : {DBEditIpi, DBEditIpiValor, DBEditIpiC, DBEditValorIpiC}) Libera(e, false);
    if (complementar) Libera(DBEditBaseIpiC, true);
    for (const char* c : {"IPI", "IPI_VALOR", "VALOR_IPI_NFE", "ALIQUOTA_IPI_NFE"}) zera(c);
    // Zeroing a field from code does not make the user leave the edit, so the exit handler is
    // called by hand to react to the new values. The handler may be unassigned, hence the test.
    if (editando && DBEditIpi->OnExit) DBEditIpi->OnExit(DBEditIpi);
  } else {
    for (TDBEdit* e : {DBEditIpi, DBEditIpiValor, DBEditIpiC}) Libera(e, true);
    if (complementar) {
      Libera(DBEditBaseIpiC, true);
      Libera(DBEditValorIpiC, true);
    }
  }

  // 6 to 8: PIS/COFINS
  if (metodo_pis_cofins == "METODO_A") {
    // COFINS normally goes by its own type, but the last PIS branch below replaces it with the PIS
    // type. Example: PIS code empty (Tipo 0) and COFINS taxed (Tipo 1) gives tipoCofins 0, so the
    // COFINS edits close and its rate, value and base are zeroed.
    int tipoCofins = cofins.Tipo;
    if (pis.Tipo == 1 && pis.AliquotaZero != 1) {
      Libera(DBEditAliquotaPis, true);
      // Types 2 and 3 lose rate and value but keep the calculation base; the last branch clears
      // the base as well. A PIS code of type 1 with the zero-rate flag fails the first test and
      // ends up in that last branch.
      Libera(DBEditAliquotaPisC, true);
    } else if (pis.Tipo == 2 || pis.Tipo == 3) {
      Libera(DBEditAliquotaPis, false);
      Libera(DBEditAliquotaPisC, false);
      zera("ALIQUOTA_PERCENTUAL_PIS");
      zera("VALOR_PIS_NFE");
    } else {
      Libera(DBEditAliquotaPis, false);
      Libera(DBEditAliquotaPisC, false);
      for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "BASE_CALCULO_PIS"})
        zera(c);
      tipoCofins = pis.Tipo;
    }
    // With tipoCofins taken over from a zero-rate PIS (type 1), the COFINS zero-rate flag still
    // decides: if it is not set the edits open, otherwise rate, value and base are cleared.
    if (tipoCofins == 1 && cofins.AliquotaZero != 1) {
      Libera(DBEditAliquotaCofins, true);
      Libera(DBEditAliquotaCofinsC, true);
    } else if (tipoCofins == 2 || tipoCofins == 3) {
      Libera(DBEditAliquotaCofins, false);
      Libera(DBEditAliquotaCofinsC, false);
      zera("ALIQUOTA_PERCENTUAL_COFINS");
      zera("VALOR_COFINS_NFE");
    } else {
      Libera(DBEditAliquotaCofins, false);
      Libera(DBEditAliquotaCofinsC, false);
      for (const char* c :
           {"ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE", "BASE_CALCULO_COFINS"})
        zera(c);
    }
  } else if (complementar) {
    // Outside method A a complement is typed by hand, so codes and bases open. Rate and value
    // depend only on the zero-rate flag; an empty code has that flag at 0 and leaves them open. No
    // field is zeroed here.
    for (TControl* c : std::initializer_list<TControl*>{DBEditSituacaoPisC, b_situacao_pis_c,
                                                        DBEditBasePisC, DBEditSituacaoCofinsC,
                                                        b_situacao_cofins_c, DBEditBaseCofinsC})
      Libera(c, true);
    Libera(DBEditAliquotaPisC, pis.AliquotaZero != 1);
    Libera(DBEditValorPisC, pis.AliquotaZero != 1);
    Libera(DBEditAliquotaCofinsC, cofins.AliquotaZero != 1);
    Libera(DBEditValorCofinsC, cofins.AliquotaZero != 1);
  } else {
    // Here the codes and rates are not for typing: under method B parametros_pis_cofins_metodo_b
    // fills them from the registered rules. The edits are closed but the field values are left
    // alone, otherwise the rates just filled would be lost.
    for (TControl* c : std::initializer_list<TControl*>{
             DBEditSituacaoPis, b_situacao_pis, DBEditAliquotaPis, DBEditAliquotaCofins,
             DBEditSituacaoPisC, b_situacao_pis_c, DBEditAliquotaPisC, DBEditSituacaoCofinsC,
             b_situacao_cofins_c, DBEditAliquotaCofinsC})
      Libera(c, false);
  }

  // 9: IVA
  if (icmsTributado) {
    // The IVA edits follow the ICMS tax type, not a code of their own.
    Libera(DBEditAliquotaIva, true);
    if (complementar) {
      Libera(DBEditBaseIva, true);
      Libera(DBEditValorIva, true);
    }
  } else {
    Libera(DBEditAliquotaIva, false);
    Libera(DBEditValorIva, false);
    if (complementar) Libera(DBEditBaseIva, true);
    if (!mantemIcms)
      for (const char* c : {"ICMS", "VALOR_ICMS_NFE", "ALIQUOTA_ICMS_NFE"}) zera(c);
  }

  // 10: an ICMS-transfer note types the ICMS of code 090 by hand.
  if (situacao_icms == "090" && transferencia)
    for (TDBEdit* e : {DBEditBaseIcms, DBEditIcms, DBEditValorIcms}) Libera(e, true);
}

// Finds the group row for the customer's region and the note's category and copies its rule to the
// item. A missing row is refused in any state, but the copying happens only for an item being
// inserted, so reopening a saved item does not overwrite its taxes.
void TF_Nota_Avulsa_Detalhe_Item::AplicaGrupoIcms() {
  TQuery* i = Item();
  TQuery* n = Nota();
  const Variant cliente = n->FieldByName("CODIGO_CLIENTE")->Value();
  const std::string regiao = RegiaoUFCliente(cliente);
  auto c = AbreQuery(kSqlClienteIcms, {{"CODIGO_CLIENTE", cliente}});
  auto g = AbreQuery(
      kSqlGrupoIcms,
      {{"DESTINO", Variant(regiao)},
       {"SEQUENCIAL_CATEGORIA_PEDIDO", n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()},
       {"CODIGO_PRODUTO", i->FieldByName("CODIGO_PRODUTO")->Value()},
       {"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()},
       {"ESTADO_CLIENTE", n->FieldByName("ESTADO_CLIENTE")->Value()},
       {"SIMPLES_NACIONAL", Variant(Numero(c.get(), "SIMPLES_NACIONAL"))},
       {"CONSUMIDOR_FINAL", Variant(Numero(c.get(), "CONSUMIDOR_FINAL"))}});
  if (g->IsEmpty()) {
    auto grupo =
        AbreQuery(kSqlCodigoGrupo, {{"CODIGO_PRODUTO", i->FieldByName("CODIGO_PRODUTO")->Value()}});
    // The lines below read from g without testing it again, so they depend on Recusa not
    // returning.
    Recusa("Verifique o Grupo de ICMS: " + Texto(grupo.get(), "CODIGO_GRUPO_ICMS") +
           ". Não localizado Item para o Destino: " + regiao +
           " e Categoria: " + Texto(n, "SEQUENCIAL_CATEGORIA_PEDIDO"));
  }
  // Leaving here also skips the members set further down and the call to verifica_situacao; for an
  // existing item they keep whatever they held.
  if (i->State() != dsInsert) return;
  auto v = [&](const char* c) { return g->FieldByName(c)->Value(); };
  // The SQL has already chosen the values. The Simples Nacional exception wins and has no
  // fallback: a null ALIQUOTA_SIMPLES_NACIONAL gives rate 0. The final-consumer column comes next
  // and does fall back: if it is null and ALIQUOTA_ICMS is 18, the rate is 18. REDUCAO, unlike
  // ALIQUOTA, can arrive null.
  Define(i, "CODIGO_SITUACAO_TRIBUTARIA", v("SITUACAO"));
  Define(i, "DESCRICAO_SITUACAO_TRIBUTARIA",
         BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA",
                         v("SITUACAO")));
  Define(i, "ICMS", v("ALIQUOTA"));
  Define(i, "REDUCAO_BASE_ICMS", v("REDUCAO"));
  Define(i, "SITUACAO_TRIBUTARIA_IPI", v("CODIGO_SITUACAO_IPI"));
  Define(i, "DESCRICAO_SITUACAO_IPI",
         BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO", "CODIGO_SITUACAO_IPI",
                         v("CODIGO_SITUACAO_IPI"), "operacao = 'S'"));
  Define(i, "IVA_INCISO", v("IVA_INCISO"));
  // Comes from the group's 'ID' benefit row, and is null when the group has none.
  Define(i, "ALIQUOTA_DESONERACAO", v("ALIQUOTA_DESONERACAO_BENEFICIO"));
  Define(i, "ICMS_DIFERIDO", v("ICMS_DIFERIDO"));
  Define(i, "ALIQ_ICMS_INTERNA_UF_DESTINO", v("ALIQUOTA_INTERNA_DEST_DIFAL"));
  Define(i, "ALIQ_INT_REDUCAO_DEST_DIFAL", v("ALIQ_INT_REDUCAO_DEST_DIFAL"));
  Define(i, "PERCENTUAL_COMBATE_POBREZA", v("ALIQUOTA_FUNDO_POBREZA_DIFAL"));
  Define(i, "REDUCAO_BASE_ICMS_ST", v("REDUCAO_SUBSTITUICAO"));
  Define(i, "ALIQUOTA_ICMS_ST", v("ICMS_INTERNO"));
  // The presumed-credit values come from the 'CP' benefit row, which must match the note's company
  // and category; without such a row they are null and clear the item's fields.
  Define(i, "ALIQUOTA_CREDITO_PRESUMIDO", v("ALIQUOTA_CREDITO_PRESUMIDO"));
  Define(i, "ALIQUOTA_CREDITO_PRESUMIDO_MT", v("ALIQUOTA_CUSTO_ICMS"));
  // The retention rate is taken over only when the group asks for a payable title for it;
  // otherwise the item's field is not touched.
  if (Numero(g.get(), "GERAR_TITULO_PAGAR_RETENCAO") == 1)
    Define(i, "ALIQUOTA_RETENCAO", v("ALIQUOTA_RETENCAO"));
  Define(i, "COD_AJUSTE_CREDITO_PRESUMIDO", v("CODIGO_AJUSTE"));
  Define(i, "ID_HISTORICO_CRED_PRESUMIDO", v("ID_HISTORICO_ICMS"));
  Define(i, "COD_AJUSTE_PRESUMIDO_APURACAO", v("CODIGO_AJUSTE_APURACAO"));
  Define(i, "POSSUI_RESOLUCAO_ICMS_SEFAZ", v("POSSUI_RESOLUCAO_SEFAZ_33"));
  // The join admits only 'CP' rows, so this is a test for whether one was found. A presumed credit
  // needs both adjustment codes, the history and the observation; the first one missing is refused
  // with its own message.
  if (Texto(g.get(), "BENEFICIO_FISCAL") == "CP") {
    const std::string inicio =
        "ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de " +
        Texto(g.get(), "UF");
    const std::string fim = "Por favor, corrija a parametrização ou contacte o Suporte!";
    if (Vazio(g.get(), "CODIGO_AJUSTE"))
      Recusa(inicio + ", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD" +
             fim);
    if (Vazio(g.get(), "CODIGO_AJUSTE_APURACAO"))
      Recusa(inicio + ", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD " +
             fim);
    if (Vazio(g.get(), "ID_HISTORICO_ICMS"))
      Recusa(inicio + ", porém não foi informado o Histórico da Apuração e EFD" + fim);
    if (Vazio(g.get(), "OBSERVACAO"))
      Recusa(inicio + ", porém não foi informado a Observação da Apuração e EFD" + fim);
  }
  // Reads the item field written above, so it must come after that Define. A positive internal
  // rate of the destination state sets the interstate share to 100 percent; otherwise the field
  // stays as it is.
  if (Numero(i, "ALIQ_ICMS_INTERNA_UF_DESTINO") > 0)
    Define(i, "PERCENTUAL_ICMS_INTER_PART", Variant(100));
  // These two remain as the group's defaults after g is gone, for SituacaoIcmsExit to offer when a
  // deferral code is chosen. They keep the group's figures even if the item's fields are zeroed
  // just below.
  vicmsDiferidoGrupoICMS = Numero(g.get(), "ICMS_DIFERIDO");
  V_aliquota_ICMS = Numero(g.get(), "ALIQUOTA");
  v_grupo_icms_possui_excecao_base_pis_cofins =
      static_cast<int>(Numero(g.get(), "POSSUI_EXCECAO_BASE_PIS_COFINS"));
  v_grupo_icms_deduz_icms_base_pis = static_cast<int>(Numero(g.get(), "DEDUZ_ICMS_BASE_PIS"));
  v_grupo_icms_deduz_icms_base_cofins = static_cast<int>(Numero(g.get(), "DEDUZ_ICMS_BASE_COFINS"));
  v_grupo_icms_deduz_fecp_base_pis = static_cast<int>(Numero(g.get(), "DEDUZ_FECP_BASE_PIS"));
  v_grupo_icms_deduz_fecp_base_cofins = static_cast<int>(Numero(g.get(), "DEDUZ_FECP_BASE_COFINS"));
  // Has to follow the Defines, because it works from the codes now on the item, and it may undo
  // some of them: with an untaxed code and a group rate of 18, ICMS goes back to 0 unless the note
  // is an ICMS transfer, while V_aliquota_ICMS stays 18.
  verifica_situacao(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(i, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(i, "SITUACAO_TRIBUTARIA_COFINS"), Texto(i, "SITUACAO_TRIBUTARIA_PIS"));
  // SituacaoIcmsExit uses the flag and the reduction to suggest a base reduction when the code
  // changes. The adjustment code is filled only when the flag is 1, as the SQL blanks it
  // otherwise.
  V_PossuiResolucaoSefaz_33 = static_cast<int>(Numero(g.get(), "POSSUI_RESOLUCAO_SEFAZ_33"));
  V_AliquotaBeneficioFiscal = Numero(g.get(), "ALIQUOTA_BENEFICIO_FISCAL");
  V_ReducaoBeneficioFiscal = Numero(g.get(), "REDUCAO_BENEFICIO_FISCAL");
  V_CodigoAjusteIcmsDesonerado = Texto(g.get(), "CODIGO_AJUSTE_ICMS_DESONERADO");
}

// ---- situation edits -------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::SituacaoIcmsExit(TObject*) {
  // Reacts to a new ICMS code in a fixed order: description and type, deferral defaults, clearing
  // for transfer notes, the edits, and finally the benefit reduction and the exempted ICMS. An
  // unknown code is not refused; it gives an empty description and type 0.
  TQuery* i = Item();
  if (!Editando()) return;
  const std::string codigo = Texto(i, "CODIGO_SITUACAO_TRIBUTARIA");
  const TSituacao s = Le(kSqlSituacaoIcms, "codigo_situacao_tributaria", codigo);
  Define(i, "DESCRICAO_SITUACAO_TRIBUTARIA", Variant(s.Descricao));
  V_Diferimento = s.Diferimento;
  V_CodigoTipoTributacao = s.Tipo;
  V_CodigoTipoReducao = s.TipoReducao;
  V_CodigoSituacaoTributaria = codigo;
  // A code without deferral loses its percentage and the edit. With deferral, the group's figures
  // fill only what is zero: with group values 50 and 18, an item at 0 and 0 becomes 50 and 18,
  // while an item whose ICMS is 12 keeps 12.
  if (s.Diferimento != 1) {
    Zera(i, "ICMS_DIFERIDO");
    Habilita(DBEditIcmsDiferido, false);
  } else {
    Habilita(DBEditIcmsDiferido, true);
    if (Numero(i, "ICMS_DIFERIDO") == 0)
      Define(i, "ICMS_DIFERIDO", Variant(vicmsDiferidoGrupoICMS));
    if (Numero(i, "ICMS") == 0) Define(i, "ICMS", Variant(V_aliquota_ICMS));
  }
  // Stands after the deferral defaults so that a rate filled there is cleared again on a transfer
  // note.
  if (Detalhe()->NFE_transferencia_icms == 1) {
    Zera(i, "ICMS");
    Zera(i, "VALOR_ICMS_NFE");
  }
  // Must run before the block below, which tests the reduction field and its edits; this call can
  // zero the one and switch the others.
  verifica_situacao(codigo, Texto(i, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(i, "SITUACAO_TRIBUTARIA_COFINS"), Texto(i, "SITUACAO_TRIBUTARIA_PIS"));
  // Runs only when the code really changed, so passing through the edit again does not bring back
  // a reduction the user has set to 0.
  if (codigo != situacaoTributariaICMSAnterior) {
    // The benefit's reduction is a suggestion: it needs the group's resolution flag, a positive
    // percentage, a current reduction of 0 and both reduction edits enabled. With a benefit of 30
    // the item goes from 0 to 30; an existing 20 stays. CalculaIcmsDesoneradoItem comes afterwards
    // so that it sees the final reduction.
    if (V_PossuiResolucaoSefaz_33 == 1 && Numero(i, "REDUCAO_BASE_ICMS") == 0 &&
        V_ReducaoBeneficioFiscal > 0 && DBEditReducao->Enabled() && DBEditReducaoC->Enabled())
      Define(i, "REDUCAO_BASE_ICMS", Variant(V_ReducaoBeneficioFiscal));
    CalculaIcmsDesoneradoItem();
    situacaoTributariaICMSAnterior = codigo;
  }
}

// Works on the same ICMS code field as SituacaoIcmsExit but leaves deferral, group defaults and
// the remembered previous code alone. Clearing the edit removes the description and ends there,
// without refreshing the other edits.
void TF_Nota_Avulsa_Detalhe_Item::DBEditRubroExit(TObject*) {
  TQuery* i = Item();
  if (!Editando()) return;
  if (Trim(DBEditRubro->Text()).empty()) {
    Define(i, "DESCRICAO_SITUACAO_TRIBUTARIA", Variant());
    return;
  }
  const Variant d =
      BuscaValorCampo("VORTA_FIS.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria",
                      i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value());
  if (d.IsNull() || Trim(d.AsString()).empty()) {
    // The description is cleared before the refusal, so an invalid code is not left beside the
    // text of the previous one.
    Define(i, "DESCRICAO_SITUACAO_TRIBUTARIA", Variant());
    Recusa("Rubro inválido ou não cadastrado!", mtWarning, DBEditRubro);
  }
  Define(i, "DESCRICAO_SITUACAO_TRIBUTARIA", d);
  verifica_situacao(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(i, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(i, "SITUACAO_TRIBUTARIA_COFINS"), Texto(i, "SITUACAO_TRIBUTARIA_PIS"));
}

void TF_Nota_Avulsa_Detalhe_Item::SituacaoIpiExit(TObject*) {
  TQuery* i = Item();
  if (!Editando()) return;
  // An unknown code is accepted with an empty description; verifica_situacao then closes the IPI
  // edits and zeroes their fields.
  Define(i, "DESCRICAO_SITUACAO_IPI",
         Variant(Le(kSqlSituacaoIpi, "CODIGO", Texto(i, "SITUACAO_TRIBUTARIA_IPI")).Descricao));
  verifica_situacao(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(i, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(i, "SITUACAO_TRIBUTARIA_COFINS"), Texto(i, "SITUACAO_TRIBUTARIA_PIS"));
}

void TF_Nota_Avulsa_Detalhe_Item::DBEditSituacaoPisExit(TObject*) {
  TQuery* i = Item();
  if (!Editando()) return;
  // An empty code skips the lookup, and both the old description and the COFINS code stay.
  if (!Vazio(i, "SITUACAO_TRIBUTARIA_PIS")) {
    auto q = AbreQuery(kSqlPisCofinsPagina, {{"CODIGO_SITUACAO_PIS_COFINS",
                                              i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value()}});
    if (q->IsEmpty()) Recusa("Situação Tributária não cadastrada!", mtError, DBEditSituacaoPis);
    Define(i, "DESCRICAO_SITUACAO_PIS", q->FieldByName("DESCRICAO")->Value());
    // On this page one code serves both taxes, so COFINS takes over the PIS code. It must be
    // copied before verifica_situacao, which reads both fields from the item.
    Define(i, "SITUACAO_TRIBUTARIA_COFINS", i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->Value());
  }
  verifica_situacao(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(i, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(i, "SITUACAO_TRIBUTARIA_COFINS"), Texto(i, "SITUACAO_TRIBUTARIA_PIS"));
  // Tested after verifica_situacao, since that call decides whether the rate can be typed for this
  // code.
  if (DBEditAliquotaPis->Enabled() && DBEditAliquotaPis->CanFocus()) DBEditAliquotaPis->SetFocus();
}

void TF_Nota_Avulsa_Detalhe_Item::SituacaoPisCofinsCExit(TObject* Sender) {
  TQuery* i = Item();
  if (!Editando()) return;
  // Any sender other than the PIS edit counts as COFINS. Each tax keeps its own code here, nothing
  // is copied between them. Other methods call this directly with the edit as Sender to pick the
  // tax.
  const bool pis = Sender == DBEditSituacaoPisC;
  const char* codigo = pis ? "SITUACAO_TRIBUTARIA_PIS" : "SITUACAO_TRIBUTARIA_COFINS";
  Define(i, pis ? "DESCRICAO_SITUACAO_PIS" : "DESCRICAO_SITUACAO_COFINS",
         Variant(Le(kSqlSituacaoPisCofins, "CODIGO", Texto(i, codigo)).Descricao));
  verifica_situacao(Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(i, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(i, "SITUACAO_TRIBUTARIA_COFINS"), Texto(i, "SITUACAO_TRIBUTARIA_PIS"));
}

// ---- situation lookups -----------------------------------------------------------------

namespace {

// The search form is a shared object, so text, result column and search mode are set on each call
// instead of relying on what the last search left.
Variant PesquisaSimplesSituacoes(const char* sql) {
  F_PesquisaGlobal->Query->SQL.SetText(sql);
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  return F_PesquisaGlobal->Open();
}

}  // namespace

// Three buttons share the handler and the same field; only the edit differs. Any sender other than
// b_rubro and b_situacao_icms_c falls to DBEditSituacaoIcms.
void TF_Nota_Avulsa_Detalhe_Item::b_situacao_icmsClick(TObject* Sender) {
  TDBEdit* e = Sender == b_rubro             ? DBEditRubro
               : Sender == b_situacao_icms_c ? DBEditSituacaoIcmsC
                                             : DBEditSituacaoIcms;
  if (e->CanFocus()) e->SetFocus();
  Escolhe(e, "CODIGO_SITUACAO_TRIBUTARIA", PesquisaSimplesSituacoes(kSqlPesquisaSituacaoIcms));
}

void TF_Nota_Avulsa_Detalhe_Item::b_situacao_ipiClick(TObject* Sender) {
  TDBEdit* e = Sender == b_situacao_ipi_c ? DBEditSituacaoIpiC : DBEditSituacaoIpi;
  if (e->CanFocus()) e->SetFocus();
  Escolhe(e, "SITUACAO_TRIBUTARIA_IPI", PesquisaSimplesSituacoes(kSqlPesquisaSituacaoIpi));
}

void TF_Nota_Avulsa_Detalhe_Item::b_situacao_pis_cofins_cClick(TObject* Sender) {
  const bool pis = Sender == b_situacao_pis_c;
  TDBEdit* e = pis ? DBEditSituacaoPisC : DBEditSituacaoCofinsC;
  // The edit may be closed or on a hidden page, so focus is given only when it can take it.
  if (e->CanFocus()) e->SetFocus();
  Escolhe(e, pis ? "SITUACAO_TRIBUTARIA_PIS" : "SITUACAO_TRIBUTARIA_COFINS",
          PesquisaSimplesSituacoes(kSqlPesquisaSituacaoPisCofins));
}

void TF_Nota_Avulsa_Detalhe_Item::b_situacao_pisClick(TObject*) {
  if (DBEditSituacaoPis->CanFocus()) DBEditSituacaoPis->SetFocus();
  Escolhe(DBEditSituacaoPis, "SITUACAO_TRIBUTARIA_PIS",
          F_PesquisaGlobal5->Open(kSqlPesquisaPis, 1, "Código", pgWordSearch, 3, 2));
}

// ---- method B --------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::parametros_pis_cofins_metodo_b() {
  // Fills the PIS/COFINS codes and rates from the registered rule for company, operation, customer
  // and fiscal classification. It ends in one of four ways: rule copied, refusal for a missing
  // classification, silent return without a row, or refusal for a row without a usable code.
  // Complement notes are left out because their values are typed.
  if (metodo_pis_cofins != "METODO_B" || v_nota_complementar == 1) return;
  TQuery* i = Item();
  TQuery* n = Nota();
  Q_parametros_pis_cofins->Close();
  auto bind = [&](const char* p, const Variant& v) {
    // A parameter the query does not declare is skipped instead of failing.
    if (TParam* x = Q_parametros_pis_cofins->Params.FindParam(p)) x->SetValue(v);
  };
  bind("CODIGO_EMPRESA",
       Variant(F_Nota_Avulsa ? F_Nota_Avulsa->Empresa() : Numero(n, "CODIGO_EMPRESA")));
  bind("SEQUENCIAL_NATUREZA_OPERACAO", i->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value());
  bind("CODIGO_CLIENTE", n->FieldByName("CODIGO_CLIENTE")->Value());
  bind("ID_CLASSIFICACAO_FISCAL", i->FieldByName("ID_CLASSIFICACAO_FISCAL")->Value());
  Q_parametros_pis_cofins->Open();
  TQuery* q = Q_parametros_pis_cofins;
  // Sets the fields to null rather than 0, so a rejected item shows no code and no rate from the
  // product before it.
  auto limpa = [&] {
    if (!Editando()) return;
    for (const char* c :
         {"SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
          "DESCRICAO_SITUACAO_PIS", "ID_NATUREZA_RECEITA_PIS_COFINS", "SITUACAO_TRIBUTARIA_COFINS"})
      Define(i, c, Variant());
  };
  const bool classificada = !Vazio(i, "ID_CLASSIFICACAO_FISCAL");
  const std::string classificacao = Texto(i, "ID_CLASSIFICACAO_FISCAL");
  // A row alone is not enough: it needs a situation code, and the item needs a classification.
  if (!q->IsEmpty() && !Vazio(q, "CODIGO_SITUACAO_PIS_COFINS") && classificada) {
    if (Editando()) {
      Define(i, "SITUACAO_TRIBUTARIA_PIS", q->FieldByName("CODIGO_SITUACAO_PIS_COFINS")->Value());
      Define(i, "SITUACAO_TRIBUTARIA_COFINS",
             q->FieldByName("CODIGO_SITUACAO_PIS_COFINS")->Value());
      Define(i, "ALIQUOTA_PERCENTUAL_PIS", q->FieldByName("ALIQUOTA_PIS")->Value());
      Define(i, "ALIQUOTA_PERCENTUAL_COFINS", q->FieldByName("ALIQUOTA_COFINS")->Value());
      Define(i, "ID_NATUREZA_RECEITA_PIS_COFINS",
             q->FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS")->Value());
      Define(i, "ID_OBSERVACAO_PIS_COFINS", q->FieldByName("ID_OBSERVACAO_PIS_COFINS")->Value());
    }
    q->Close();
    // Called as if both edits had been left: each call fills its description and runs
    // verifica_situacao, which closes the PIS/COFINS edits under method B. They come after the
    // Defines because they read the codes back from the item.
    SituacaoPisCofinsCExit(DBEditSituacaoPisC);
    SituacaoPisCofinsCExit(DBEditSituacaoCofinsC);
    return;
  }
  // Comes before the empty-row test, so an item of type P without classification is refused even
  // if the query found nothing.
  if (!classificada && Texto(i, "TIPO") == "P") {
    q->Close();
    old_produto = "0";
    limpa();
    Recusa(
        "Classificação Fiscal não informada para o produto selecionado, deve ser informada no "
        "Cadastro do produto! Verifique também se o almoxarifado padrão está preenchido!",
        mtInformation);
  }
  // No row means no rule to complain about; the item keeps its present PIS/COFINS values.
  if (q->IsEmpty()) {
    q->Close();
    return;
  }
  // REGRA, CONSUMIDOR and the message parts are read before the query is closed below.
  const int regra = static_cast<int>(Numero(q, "REGRA"));
  const bool consumidor = Numero(q, "CONSUMIDOR") == 1;
  const std::string cfop = Texto(i, "CODIGO_NATUREZA_OPERACAO");
  const std::string inicio =
      "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação "
      "fiscal: ";
  const std::string inicioCadastro =
      "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de "
      "classificação fiscal: ";
  std::string mensagem;
  TMsgDlgType tipo = mtInformation;
  // The rule number says at which level the code is missing, and so which registration the user is
  // sent to. REGRA 3 with classification 12 and operation 5102 ends in "12 para variação por cfop:
  // 5102", as a warning. Any other number uses the general text, or the final-consumer one when
  // CONSUMIDOR is 1.
  switch (regra) {
    case 1:
      mensagem = inicio + classificacao +
                 "na Aba \"Clientes\" para o cliente: " + Texto(Nota(), "CODIGO_CLIENTE");
      break;
    case 2:
      mensagem =
          inicio + classificacao +
          "na Aba (PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: " + cfop;
      break;
    case 3:
      tipo = mtWarning;
      mensagem = inicioCadastro + classificacao + " para variação por cfop: " + cfop;
      break;
    default:
      tipo = mtWarning;
      mensagem = consumidor ? "O Código da situação tributária para (PIS/COFINS - Consumidor "
                              "Final/Pessoa Física) deve ser preenchido no cadastro de "
                              "classificação fiscal: " +
                                  classificacao
                            : inicioCadastro + classificacao;
  }
  // The refusal comes last: the query must be closed, the item cleared and the remembered product
  // and operation reset before control leaves the method.
  q->Close();
  limpa();
  old_produto = "0";
  old_cfop = "0";
  Recusa(mensagem, tipo);
}

// ---- the referenced note's taxes -------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::CopiaImpostosNotaReferenciada(const std::string& CodigoProduto) {
  // Takes the taxes of the referenced note's row for this product. If the product is not in that
  // note, the first row is used instead. The query is positioned on the row even when the item is
  // not being inserted; only the copying is limited to inserts.
  TQuery* r = Q_ImpostosNotaComplemento;
  if (!r->Active() || r->IsEmpty()) return;
  r->First();
  while (!r->Eof() && Texto(r, "CODIGO_PRODUTO") != CodigoProduto) r->Next();
  if (r->Eof()) r->First();
  TQuery* i = Item();
  if (i->State() != dsInsert) return;
  auto copia = [&](const char* de, const char* para) {
    Define(i, para, r->FieldByName(de)->Value());
  };
  copia("CFOP", "CODIGO_NATUREZA_OPERACAO");
  // Runs right after the operation code and before the taxes are copied, so the values of the
  // referenced note overwrite what this handler may set in the same fields.
  DBEdit15Exit(CfopVisivel());
  copia("CST_ICMS", "CODIGO_SITUACAO_TRIBUTARIA");
  copia("ALIQUOTA_ICMS", "ICMS");
  copia("ALIQUOTA_REDUCAO", "REDUCAO_BASE_ICMS");
  copia("MODALIDADE_ICMS", "MODALIDADE_ICMS");
  copia("ICMS_DIFERIDO", "ICMS_DIFERIDO");
  copia("MODALIDADE_ICMS_ST", "MODALIDADE_ICMS_ST");
  copia("ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_ST");
  copia("ALIQUOTA_REDUCAO_ST", "REDUCAO_BASE_ICMS_ST");
  copia("CST_IPI", "SITUACAO_TRIBUTARIA_IPI");
  copia("ALIQUOTA_IPI", "IPI");
  copia("CST_PIS", "SITUACAO_TRIBUTARIA_PIS");
  copia("CST_COFINS", "SITUACAO_TRIBUTARIA_COFINS");
  copia("ALIQUOTA_PIS", "ALIQUOTA_PERCENTUAL_PIS");
  copia("ALIQUOTA_COFINS", "ALIQUOTA_PERCENTUAL_COFINS");
  for (const char* c :
       {"IVA_INCISO", "ALIQ_ICMS_INTERNA_UF_DESTINO", "PERCENTUAL_ICMS_INTER_PART",
        "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_ICMS_INTER", "PERCENTUAL_COMBATE_POBREZA"})
    copia(c, c);
  // Replays the exit handlers of the visible page so that descriptions and edits match the copied
  // codes; with neither page visible nothing is replayed. They can still change copied values: on
  // a transfer note SituacaoIcmsExit zeroes ICMS again.
  if (tsImpostos->TabVisible) {
    DBEdit15Exit(DBEdit15);
    SituacaoIcmsExit(DBEditSituacaoIcms);
    SituacaoIpiExit(DBEditSituacaoIpi);
    // Copies a filled PIS code to COFINS, so on this page both end up equal; the complement page
    // handles the two separately and keeps the copied CST_COFINS.
    DBEditSituacaoPisExit(DBEditSituacaoPis);
  } else if (TabSheetComplemento->TabVisible) {
    SituacaoIcmsExit(DBEditSituacaoIcmsC);
    SituacaoIpiExit(DBEditSituacaoIpiC);
    SituacaoPisCofinsCExit(DBEditSituacaoPisC);
    SituacaoPisCofinsCExit(DBEditSituacaoCofinsC);
    DBEditRubroExit(DBEditRubro);
  }
}

}  // namespace vorta
