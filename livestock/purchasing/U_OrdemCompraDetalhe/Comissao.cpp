// What the order takes from parameters and master data rather than from the
// clerk: each item's commission rate, from the assessor's commission type
// and the item's species; the funrural rate deducted from the rancher; the
// figures of a live-weight negotiation, from the carcasses weighed in the
// order's batches; and whether the company settles by the animals' age.
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

const char* const kSqlAliquotaComissaoEspecie = R"sql(
SELECT /*PRG# 3362*/ ALIQUOTA_COMISSAO
  FROM VORTA_PEC.TIPO_COMISSAO_ESPECIE
 WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO
   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO
)sql";

// Over the carcasses weighed in all the order's batches: the real yield
// against the origin weight, the weight lost per head on the way (by the
// net scale weight the order holds) and the loss or surplus per head
// against the negotiated yield. No carcass weighed, no row.
const char* const kSqlTotaisNegociacaoPesoVivo = R"sql(
SELECT /*PRG# 3362*/
       CASE WHEN :PESO_ORIGEM = 0 THEN 0
            ELSE T.PESO_ABATE / :PESO_ORIGEM * 100 END RENDIMENTO_REAL,
       O.PESO_LIQUIDO_BALANCAO,
       ROUND((:PESO_ORIGEM - O.PESO_LIQUIDO_BALANCAO) / T.CABECAS, 2) QUEBRA_PESO_VIAGEM_CB,
       ROUND((:PESO_ORIGEM * ROUND(:RENDIMENTO_NEGOCIADO / 100, 2) - T.PESO_ABATE) / T.CABECAS, 2)
         QUEBRA_SOBRA_CB
  FROM (SELECT L.ID_ORDEM_COMPRA_GADO, SUM(C.PESO1 + NVL(C.PESO2, 0)) PESO_ABATE,
               COUNT(*) CABECAS
          FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.CARCACA_PESAGEM C
         WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
           AND L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
         GROUP BY L.ID_ORDEM_COMPRA_GADO) T,
       VORTA_PEC.ORDEM_COMPRA_GADO O
 WHERE O.ID_ORDEM_COMPRA_GADO = T.ID_ORDEM_COMPRA_GADO
)sql";

}  // namespace

void TF_OrdemCompraDetalhe::MontaComissao() {
  TDataSource* oc = DS_OrdemCompra;
  pnlFunrural = Painel(this, "pnlFunrural", tabItens);
  Label27 = Rotulo(this, "Label27", pnlFunrural, "Desconto");
  lblFunrural = Rotulo(this, "lblFunrural", pnlFunrural, "2.3");
  lblPercentualFunrural = Rotulo(this, "lblPercentualFunrural", pnlFunrural, "%");
  DBTextValorFunrural = TextoDB(this, "DBTextValorFunrural", pnlFunrural, oc, "VALOR_FUNRURAL");

  edtPesoOrigem->OnExit = [this](TObject* s) { edtPesoOrigemExit(s); };
  edtRendimentoNegociado->OnExit = [this](TObject* s) { edtRendimentoNegociadoExit(s); };
  edtLucroLote->OnExit = [this](TObject* s) { edtLucroLoteExit(s); };
  edtReducaoCusto->OnExit = [this](TObject* s) { edtReducaoCustoExit(s); };
  Q_TotaisNegociacaoPesoVivo =
      QueryDaTela(this, "Q_TotaisNegociacaoPesoVivo", kSqlTotaisNegociacaoPesoVivo);
  for (const char* campo :
       {"RENDIMENTO_REAL", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
    Q_TotaisNegociacaoPesoVivo->SetFieldType(campo, ftFloat);
}

// ---- commission rates ------------------------------------------------------------

double TF_OrdemCompraDetalhe::aliquotaComissaoEspecie(int idTipoComissao, int idEspecieGado) {
  auto q = AbreQuery(kSqlAliquotaComissaoEspecie, {{"ID_TIPO_COMISSAO", Variant(idTipoComissao)},
                                                   {"ID_ESPECIE_GADO", Variant(idEspecieGado)}});
  if (q->IsEmpty())
    throw Exception(
        "Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos itens no Tipo de Comissão [" +
        std::to_string(idTipoComissao) + "]");
  return ValorOuZero(q->FieldByName("ALIQUOTA_COMISSAO")->Value());
}

void TF_OrdemCompraDetalhe::AtualizaComissaoItens() {
  const TComissaoEspecie comissao = ComissaoEspecie(CampoOrdem("Código Assessor")->AsString());
  for (int i = 0; i < DBGrid13->ColumnCount(); ++i)
    if (DBGrid13->Columns(i)->FieldName == "ALIQUOTA_COMISSAO")
      DBGrid13->Columns(i)->Visible = comissao.utiliza == 1;

  // Only an order that may still take items, or a closed one being
  // modified, has its rates written again.
  const bool modificando = CampoOrdem("Situação")->AsString() == "FE" &&
                           ValorOuZero(CampoOrdem("ID_MODIFICA_OC")->Value()) > 0;
  if (!modificando &&
      !(habilitaBotaoInclui() && NumeroCampo(Q_Parametros, "VALIDAR_ESPECIE_NEGOCIADA_OC") == 0))
    return;

  const int assessor = static_cast<int>(ValorOuZero(CampoOrdem("Código Assessor")->Value()));
  TQuery* itens = Q_Item_Ordem_Compra_Gado;
  if (assessor == vAssessorAnterior || itens->IsEmpty()) return;
  vAssessorAnterior = assessor;
  // Each item is saved on its own: those done keep their rate when a later
  // species has none.
  for (itens->First(); !itens->Eof(); itens->Next()) {
    const int especie = static_cast<int>(ValorOuZero(itens->FieldByName("Código")->Value()));
    const double aliquota =
        comissao.utiliza == 1 ? aliquotaComissaoEspecie(comissao.idEspecieComissao, especie) : 0;
    NaTransacao(*itens->Database(), [itens, aliquota] {
      itens->Edit();
      itens->FieldByName("ALIQUOTA_COMISSAO")->SetAsFloat(aliquota);
      itens->Post();
      itens->ApplyUpdates();
    });
    itens->CommitUpdates();
  }
}

// ---- the funrural rate -----------------------------------------------------------

void TF_OrdemCompraDetalhe::MostraLinhaFunrural() {
  const bool inss = NumeroCampo(Q_Parametros, "IMPRIME_INSS") == 1;
  for (TControl* c : std::initializer_list<TControl*>{Label27, lblPercentualFunrural,
                                                      DBTextValorFunrural, lblFunrural})
    c->SetVisible(inss);
  if (inss) {
    if (ValorOuZero(CampoOrdem("Funrural")->Value()) != 0) {
      // Funrural waived: nothing of the line shows.
      lblFunrural->Caption = "0";
      Label27->Caption = "";
      for (TControl* c : std::initializer_list<TControl*>{Label27, lblPercentualFunrural,
                                                          DBTextValorFunrural, lblFunrural})
        c->SetVisible(false);
    } else {
      lblFunrural->Caption = FloatToStr(NumeroCampo(Q_Parametros, "FUNRURAL_PESSOA_FISICA"));
      Label27->Caption = Q_Parametros->FieldByName("DESCRICAO_FUNRURAL")->AsString();
    }
  }
  atualizaAliquotaFunrural();
}

void TF_OrdemCompraDetalhe::atualizaAliquotaFunrural() {
  if (!Label27->Visible()) return;
  AtivaEntidade(CampoOrdem("Código Pecuarista")->Value());
  auto pecuarista = DadosPecuarista(Q_Entidade->FieldByName("ID_ENTIDADE")->Value());
  if (pecuarista->IsEmpty() ||
      ValorOuZero(pecuarista->FieldByName("DESTACA_FUNRURAL")->Value()) != 1)
    return;
  std::string incidencia = pecuarista->FieldByName("INCIDENCIA_FUNRURAL")->AsString();
  if (incidencia.empty()) incidencia = "R";
  double aliquota = 0;
  if (incidencia == "R")
    aliquota = NumeroCampo(Q_Parametros, pecuarista->FieldByName("TIPO_PESSOA")->AsString() != "F"
                                             ? "FUNRURAL_PESSOA_JURIDICA"
                                             : "FUNRURAL_PESSOA_FISICA");
  else if (incidencia == "F")
    aliquota = ValorOuZero(pecuarista->FieldByName("ALIQUOTA_FUNRURAL")->Value());
  else
    return;
  v_aliquota_funrural = aliquota;
  lblFunrural->Caption = FloatToStr(aliquota);
}

// ---- live weight -----------------------------------------------------------------

void TF_OrdemCompraDetalhe::CalculaNegociacaoPesoVivo() {
  EditaOrdem();
  TQuery* totais = Q_TotaisNegociacaoPesoVivo;
  totais->Close();
  totais->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  totais->ParamByName("PESO_ORIGEM").SetAsFloat(ValorOuZero(CampoOrdem("PESO_ORIGEM")->Value()));
  totais->ParamByName("RENDIMENTO_NEGOCIADO")
      .SetAsFloat(ValorOuZero(CampoOrdem("RENDIMENTO_NEGOCIADO")->Value()));
  totais->Open();
  for (const char* campo :
       {"RENDIMENTO_REAL", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
    CampoOrdem(campo)->SetValue(totais->IsEmpty() ? Variant(0.0)
                                                  : totais->FieldByName(campo)->Value());
}

void TF_OrdemCompraDetalhe::edtPesoOrigemExit(TObject*) { CalculaNegociacaoPesoVivo(); }
void TF_OrdemCompraDetalhe::edtRendimentoNegociadoExit(TObject*) { CalculaNegociacaoPesoVivo(); }
void TF_OrdemCompraDetalhe::edtLucroLoteExit(TObject*) { CalculaNegociacaoPesoVivo(); }
void TF_OrdemCompraDetalhe::edtReducaoCustoExit(TObject*) { CalculaNegociacaoPesoVivo(); }

// ---- settling by age -------------------------------------------------------------

bool TF_OrdemCompraDetalhe::AgruparPorIdade() {
  return ValorOuZero(BuscaValorCampo("VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO",
                                     "ACERTO_POR_IDADE_ANIMAL", "CODIGO_EMPRESA",
                                     EmpresaAtual())) == 1;
}

}  // namespace vorta
