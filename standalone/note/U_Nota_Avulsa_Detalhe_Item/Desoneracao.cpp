// The item's ICMS relief: the controls the company declares, the product's
// relief benefit, and the value by the customer's status or by the
// benefit's rules.
#include <cmath>

#include "frame/RotinasBD.h"
#include "frame/RotinasNegocio.h"
#include "platform/core/DateTime.h"
#include "standalone/note/CalculoNotaAvulsa.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item/Comum.h"

namespace vorta {

using namespace item_avulsa;

namespace {

const char* const kSqlExigeBeneficio = R"sql(
SELECT nvl(P.exige_beneficio_fiscal_icms,0) exige_beneficio_fiscal_icms FROM VORTA_FIS.EMPRESA P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlBeneficio = R"sql(
SELECT /*PRG# 4488*/ nvl(f.possui_resolucao_sefaz_33,0) POSSUI_RESOLUCAO_SEFAZ_33,
       f.aliquota_beneficio_fiscal, f.reducao_beneficio_fiscal,
       decode(nvl(f.possui_resolucao_sefaz_33,0),0,null,f.codigo_ajuste) CODIGO_AJUSTE
  FROM VORTA_VEN.ITEM_GRUPO_ICMS i, VORTA_VEN.GRUPO_ICMS_BENEFICIO_FISCAL f, VORTA_VEN.PRODUTO p
 WHERE f.sequencial_item_grupo_icms = i.sequencial_item_grupo_icms
   AND f.beneficio_fiscal = 'ID'
   AND i.sequencial_grupo_icms = p.sequencial_grupo_icms
   AND p.codigo_produto = :CODIGO_PRODUTO
   AND i.destino = :DESTINO
   AND i.sequencial_categoria_pedido = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

const char* const kSqlEmpresaBeneficio = R"sql(
SELECT codigo_beneficio FROM vorta_fis.empresa_beneficio_icms WHERE codigo_empresa = :codigo_empresa AND codigo_situacao_tributaria = :codigo_situacao_tributaria
)sql";

const char* const kSqlNotaDesoneracao = R"sql(
SELECT /*PRG# 4488*/ n.sequencial_pdv, n.sequencial_ponto_venda, n.id_cupom,
       nvl(n.sequencial_pdv, n.sequencial_ponto_venda) ponto_venda, c.nota_complemento
  from vorta_mat.nota_saida n inner join vorta_ven.categoria_pedido c
    on c.sequencial_categoria_pedido = n.sequencial_categoria_pedido
 where n.sequencial_nota_saida = :sequencial_nota_saida
)sql";

const char* const kSqlClienteDesonerado = R"sql(
SELECT /*PRG# 4488*/ SUFRAMA, DATA_VALIDADE_SUFRAMA, ORGAO_PUBLICO FROM VORTA_FIN.CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

}  // namespace

void TF_Nota_Avulsa_Detalhe_Item::ConfiguraCamposDesoneracao() {
  auto q = AbreQuery(kSqlExigeBeneficio,
                     {{"CODIGO_EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
  V_exige_beneficio_fiscal_icms = static_cast<int>(Numero(q.get(), "EXIGE_BENEFICIO_FISCAL_ICMS"));
  const bool mostra = V_exige_beneficio_fiscal_icms == 1;
  for (TControl* c : std::initializer_list<TControl*>{
           lbAliquotaDesoneracao, DBEditAliquotaDesoneracao, lbValorDesoneracao,
           DBEditValorDesoneracao, lbAliquotaDesoneracaoC, DBEditAliquotaDesoneracaoC,
           lbValorDesoneracaoC, DBEditValorDesoneracaoC})
    c->SetVisible(mostra);
}

void TF_Nota_Avulsa_Detalhe_Item::CarregaBeneficioIcmsDesonerado() {
  TQuery* n = Nota();
  auto q = AbreQuery(
      kSqlBeneficio,
      {{"CODIGO_PRODUTO", Item()->FieldByName("CODIGO_PRODUTO")->Value()},
       {"DESTINO", Variant(RegiaoUFCliente(n->FieldByName("CODIGO_CLIENTE")->Value()))},
       {"SEQUENCIAL_CATEGORIA_PEDIDO", n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
  if (q->IsEmpty()) return;
  V_PossuiResolucaoSefaz_33 = static_cast<int>(Numero(q.get(), "POSSUI_RESOLUCAO_SEFAZ_33"));
  V_AliquotaBeneficioFiscal = Numero(q.get(), "ALIQUOTA_BENEFICIO_FISCAL");
  V_ReducaoBeneficioFiscal = Numero(q.get(), "REDUCAO_BENEFICIO_FISCAL");
  V_CodigoAjusteIcmsDesonerado = Texto(q.get(), "CODIGO_AJUSTE");
}

bool TF_Nota_Avulsa_Detalhe_Item::EmpresaPossuiBeneficioIcms(
    const std::string& CodigoSituacaoTributaria, double CodigoEmpresa) {
  auto q = AbreQuery(kSqlEmpresaBeneficio,
                     {{"codigo_empresa", Variant(CodigoEmpresa)},
                      {"codigo_situacao_tributaria", Variant(CodigoSituacaoTributaria)}});
  return !q->IsEmpty();
}

double TF_Nota_Avulsa_Detalhe_Item::ValorBaseDesoneracao() {
  auto q =
      AbreQuery(kSqlNotaDesoneracao,
                {{"sequencial_nota_saida", Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  TNotaDesoneracao n;
  n.Encontrada = !q->IsEmpty();
  n.NotaComplemento = Numero(q.get(), "NOTA_COMPLEMENTO") == 1;
  n.PontoVenda = !Vazio(q.get(), "PONTO_VENDA");
  n.Cupom = !Vazio(q.get(), "ID_CUPOM");
  TItemNotaAvulsa t;
  LeItem(t);
  return vorta::ValorBaseDesoneracao(n, t);
}

void TF_Nota_Avulsa_Detalhe_Item::CalculaIcmsDesoneradoItem() {
  TQuery* i = Item();
  if (!Editando()) return;
  const double aliquota = Numero(i, "ALIQUOTA_DESONERACAO");
  const double total = Numero(i, "VALOR_TOTAL");
  if (!(total > 0)) return;
  const bool elegivel =
      V_exige_beneficio_fiscal_icms == 1 && aliquota > 0 &&
      EmpresaPossuiBeneficioIcms(V_CodigoSituacaoTributaria, Numero(Nota(), "CODIGO_EMPRESA"));
  const TDesoneracao d = vorta::CalculaIcmsDesoneradoItem(
      ValorBaseDesoneracao(), aliquota, total, elegivel, V_PossuiResolucaoSefaz_33 == 1,
      V_CodigoTipoTributacao, V_Diferimento, V_CodigoTipoReducao, Numero(i, "REDUCAO_BASE_ICMS"));
  if (d.Acao == TAcaoDesoneracao::Define) {
    Define(i, "VALOR_DESONERACAO", Variant(d.Valor));
    if (d.Valor > 0) {
      Define(i, "MOTIVO_DESONERACAO_ICMS", Variant(9));
      Define(i, "COD_AJUSTE_ICMS_DESONERADO", Variant(V_CodigoAjusteIcmsDesonerado));
    }
  } else if (d.Acao == TAcaoDesoneracao::Limpa && Numero(i, "VALOR_DESONERACAO") > 0) {
    Zera(i, "VALOR_DESONERACAO");
    Define(i, "MOTIVO_DESONERACAO_ICMS", Variant());
    Define(i, "COD_AJUSTE_ICMS_DESONERADO", Variant());
  }
}

void TF_Nota_Avulsa_Detalhe_Item::CalculaValorDesoneracao() {
  TQuery* i = Item();
  if (!Editando()) return;
  TQuery* n = Nota();
  auto c = AbreQuery(kSqlClienteDesonerado,
                     {{"CODIGO_CLIENTE", n->FieldByName("CODIGO_CLIENTE")->Value()}});
  bool desonerado = false;
  if (!c->IsEmpty()) {
    TField* validade = c->FieldByName("DATA_VALIDADE_SUFRAMA");
    const bool suframa =
        !Vazio(c.get(), "SUFRAMA") && !validade->IsNull() &&
        std::floor(validade->AsFloat()) >= std::floor(n->FieldByName("DATA_SAIDA")->AsFloat()) &&
        v_operacao != "B";
    desonerado = suframa || Numero(c.get(), "ORGAO_PUBLICO") == 1;
  }
  if (desonerado || V_PossuiResolucaoSefaz_33 == 0) {
    const double aliquota = Numero(i, "ALIQUOTA_DESONERACAO");
    const double total = Numero(i, "VALOR_TOTAL");
    if (DBEditValorDesoneracao->Visible() && DBEditValorDesoneracao->Enabled() && total > 0)
      Define(i, "VALOR_DESONERACAO", Variant(RedondaValores(2, aliquota * total / 100)));
    else if (DBEditAliquotaDesoneracaoC->Visible() && DBEditValorDesoneracaoC->Enabled())
      Define(i, "VALOR_DESONERACAO",
             Variant(RedondaValores(2, aliquota * Numero(i, "BASE_CALCULO_ICMS") / 100)));
    return;
  }
  CalculaIcmsDesoneradoItem();
}

}  // namespace vorta
