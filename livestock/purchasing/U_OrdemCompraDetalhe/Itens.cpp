// The order's items on the "&Itens" page: adding, changing and deleting one
// through the item form, the checks an item passes before it is posted (its
// pauta, its price status against the day's quota or the origination price
// table, the species' discount entries copied to the order, the assessor's
// commission), and the order's totals after every change.
#include "frame/Rotinas.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraItens.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The order's totals from its items. The pauta of an item is that of its
// species in the state of the order's property, or the item's own when the
// state has none; the ICMS and funrural are rounded per group of state
// rate, property rate and pauta discount, and a group without a pauta row
// bears no ICMS.
const char* const kSqlTotais = R"sql(
SELECT /*PRG# 3362*/ NVL(SUM(X.VALOR_TOTAL), 0) VALOR_TOTAL, NVL(SUM(X.CABECA), 0) CABECA,
       NVL(SUM(X.TOTAL_PAUTA), 0) TOTAL_PAUTA, NVL(SUM(X.VALOR_ICMS), 0) VALOR_ICMS,
       NVL(SUM(X.VALOR_FUNRURAL), 0) VALOR_FUNRURAL
  FROM (SELECT SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE) VALOR_TOTAL,
               SUM(I.QUANTIDADE) CABECA,
               SUM(I.QUANTIDADE * NVL(PA.VALOR, NVL(I.VALOR_PAUTA, 0))) TOTAL_PAUTA,
               CASE WHEN MAX(PA.ID_PAUTA_COMPRA_GADO) IS NULL THEN 0
                    ELSE ROUND(SUM(I.QUANTIDADE * PA.VALOR) * NVL(ES.ALIQUOTA_ICMS_GADO, 0) / 100
                               * DECODE(NVL(PA.DESCONTO_ICMS, 0), 0, 1, PA.DESCONTO_ICMS / 100), 2)
               END VALOR_ICMS,
               ROUND(SUM(I.QUANTIDADE * NVL(PA.VALOR, NVL(I.VALOR_PAUTA, 0)))
                     * NVL(PR.ALIQUOTA_FUNRURAL, 0) / 100, 2) VALOR_FUNRURAL
          FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I
          JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = I.ID_ORDEM_COMPRA_GADO
          LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR
                 ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
          LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
          LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
          LEFT JOIN VORTA_MAT.ESTADO ES ON ES.UF = CI.UF
          LEFT JOIN VORTA_PEC.PAUTA_COMPRA_GADO PA
                 ON PA.UF = CI.UF AND PA.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
         WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
         GROUP BY ES.ALIQUOTA_ICMS_GADO, PR.ALIQUOTA_FUNRURAL, PA.DESCONTO_ICMS,
                  CASE WHEN PA.ID_PAUTA_COMPRA_GADO IS NULL THEN 0 ELSE 1 END) X
)sql";

// Other items of the order with the species.
const char* const kSqlEspecieRepetida = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND ID_ITEM_ORDEM_COMPRA_GADO <> :ID_ITEM_ORDEM_COMPRA_GADO
)sql";

// The pauta of a species in a state (Q_AtualizaPauta).
const char* const kSqlAtualizaPauta = R"sql(
SELECT /*PRG# 3362*/ VALOR
  FROM VORTA_PEC.PAUTA_COMPRA_GADO
 WHERE UF = :UF
   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO
)sql";

// The day's quota prices of a species in a state, newest quota first
// (Q_ValorCota).
const char* const kSqlValorCota = R"sql(
SELECT /*PRG# 3362*/ I.PRECO_AVISTA, I.PRECO_APRAZO
  FROM VORTA_PEC.COTA_COMPRA_GADO C, VORTA_PEC.ITEM_COTA_COMPRA_GADO I
 WHERE I.ID_COTA_COMPRA_GADO = C.ID_COTA_COMPRA_GADO
   AND C.DATA = :DATA
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND I.UF = :UF
 ORDER BY C.ID_COTA_COMPRA_GADO DESC
)sql";

// The newest release of a price above the quota for the order, the species
// and the payment kind on the quota's day (Q_LiberacaoCota).
const char* const kSqlLiberacaoCota = R"sql(
SELECT /*PRG# 3362*/ FORMA_PAGAMENTO, VALOR_ARROBA_LIBERADO
  FROM VORTA_PEC.LIBERACAO_COTA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND FORMA_PAGAMENTO = :FORMA_PAGAMENTO
   AND DATA_VENCIMENTO = :DATA_VENCIMENTO
 ORDER BY ID_LIBERACAO_COTA DESC
)sql";

const char* const kSqlPrecoOriginacaoItem = R"sql(
SELECT /*PRG# 3362*/ VALOR_BASE, VALOR_MARGEM_NEGOCIACAO
  FROM VORTA_PEC.PRECO_ORIGINACAO_ITEM
 WHERE ID_PRECO_ORIGINACAO = :ID_PRECO_ORIGINACAO
   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO
)sql";

const char* const kSqlClassificacaoEspecie = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM
 WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// A batch of the order closed, with the user who closed it.
const char* const kSqlLoteEncerrado = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.LOTE_ABATE
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND DATA_ENCERRAMENTO IS NOT NULL
   AND USUARIO_ENCERRAMENTO IS NOT NULL
)sql";

// A refusal of the item checks: the box, then the silent abort that leaves
// the item in edit.
[[noreturn]] void RecusaItem(const std::string& texto, int icone = MB_ICONWARNING) {
  Application().MessageBox(texto, "Atenção", MB_OK | icone);
  Abort();
}

double Numero(const Owned<TQuery>& q, const char* campo) {
  return q->IsEmpty() ? 0 : ValorOuZero(q->FieldByName(campo)->Value());
}

std::string TextoItens(TDataSet* ds, const char* campo) {
  if (!ds->Active() || ds->IsEmpty()) return "";
  return Trim(ds->FieldByName(campo)->AsString());
}

}  // namespace

void TF_OrdemCompraDetalhe::MontaItens() {
  Q_Totais = QueryDaTela(this, "Q_Totais", kSqlTotais);
  for (const char* c : {"VALOR_TOTAL", "CABECA", "TOTAL_PAUTA", "VALOR_ICMS", "VALOR_FUNRURAL"})
    Q_Totais->SetFieldType(c, ftFloat);
  QPrecoOriginacaoItem = QueryDaTela(this, "QPrecoOriginacaoItem", kSqlPrecoOriginacaoItem);

  TQuery* itens = Q_Item_Ordem_Compra_Gado;
  itens->AfterInsert = [this](TDataSet& ds) { Q_Item_Ordem_Compra_GadoAfterInsert(ds); };
  itens->BeforePost = [this](TDataSet& ds) { Q_Item_Ordem_Compra_GadoBeforePost(ds); };
  itens->AfterPost = [this](TDataSet& ds) { Q_Item_Ordem_Compra_GadoAfterPost(ds); };
  itens->BeforeDelete = [this](TDataSet& ds) { Q_Item_Ordem_Compra_GadoBeforeDelete(ds); };
  itens->AfterDelete = [this](TDataSet& ds) { Q_Item_Ordem_Compra_GadoAfterDelete(ds); };

  for (TSpeedButton* b : {SpeedButton6, SpeedButton11, SpeedButton13}) b->SetVisible(true);
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  SpeedButton11->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
  SpeedButton13->OnClick = [this](TObject* s) { SpeedButton13Click(s); };
  // The grid's menu works the buttons, and only while they may be used.
  Adiciona1->OnClick = [this](TObject*) { SpeedButton6->Click(); };
  Modifica1->OnClick = [this](TObject*) { SpeedButton11->Click(); };
  Exclui1->OnClick = [this](TObject*) { SpeedButton13->Click(); };
  DBGrid13->PopupMenu = PopupMenu2;
  DBGrid13->OnGetCellFont = [this](TDBGrid* g, int r, TColumn* c, TGridDrawState s, TFont& f) {
    DBGrid13GetCellFont(g, r, c, s, f);
  };
}

// ---- what the items take from the screen's other concerns ---------------------------

TComissaoEspecie TF_OrdemCompraDetalhe::ComissaoDoAssessor() {
  return ComissaoEspecie(CampoOrdem("Código Assessor")->AsString());
}

// ---- the buttons ------------------------------------------------------------------------

bool TF_OrdemCompraDetalhe::validarLoteEncerradoComNegociacaoOC() {
  if (NumeroCampo(Q_Parametros, "VALIDAR_ESPECIE_NEGOCIADA_OC") != 1) return true;
  auto q = AbreQuery(kSqlLoteEncerrado, {{"ID_ORDEM_COMPRA_GADO", NumeroOrdem()}});
  if (Numero(q, "QUANTIDADE") == 0) return true;
  Application().MessageBox("Atenção!! O Lote já foi encerrado.", "Atenção", MB_OK | MB_ICONWARNING);
  return false;
}

void TF_OrdemCompraDetalhe::ComFormItem(const std::function<void()>& Acao) {
  F_OrdemCompraItens = make<TF_OrdemCompraItens>(this, "F_OrdemCompraItens");
  ScopeExit libera([] {
    if (F_OrdemCompraItens) F_OrdemCompraItens->Free();
    F_OrdemCompraItens = nullptr;
  });
  Acao();
}

void TF_OrdemCompraDetalhe::SpeedButton6Click(TObject*) {
  if (!Lista()->VerificaSituacao(true)) return;
  if (!SpeedButton6->Enabled() || !validarLoteEncerradoComNegociacaoOC()) return;
  if (MainTable->Editing()) {
    Grava();
    MainTable->Edit();
    Q_Forma_Pagamento->Close();
    Q_Forma_Pagamento->Open();
  }
  ComFormItem([this] { F_OrdemCompraItens->NovoRegistro(Q_Item_Ordem_Compra_Gado); });
  Ativa_Adiantamento();
  CalculaTotais();
}

namespace {

// What the audit keeps of the item a button is about to change or delete.
std::string TextoLogItem(TDataSet* itens) {
  auto texto = [itens](const char* campo) { return itens->FieldByName(campo)->AsString(); };
  return "Espécie: " + texto("Espécie do Gado") + " - Quantidade: " + texto("Quantidade") +
         " - Peso: " + texto("Média de Peso") + " - Valor: " + texto("Valor Arroba");
}

}  // namespace

void TF_OrdemCompraDetalhe::SpeedButton11Click(TObject*) {
  if (!Q_Item_Ordem_Compra_Gado->Active() || Q_Item_Ordem_Compra_Gado->IsEmpty()) return;
  LogVorta = TextoLogItem(Q_Item_Ordem_Compra_Gado);
  GravaLogAuditoria(LogVorta, "update", "F_OrdemCompraItens");
  if (!SpeedButton11->Enabled() || !validarLoteEncerradoComNegociacaoOC()) return;
  if (MainTable->Editing()) {
    Grava();
    MainTable->Edit();
    Q_Forma_Pagamento->Close();
    Q_Forma_Pagamento->Open();
  }
  ComFormItem([this] {
    if ((!SpeedButton6->Enabled() || habilitaBotaoInclui()) && !ValidaAlteracaoValorNegociado())
      Abort();
    F_OrdemCompraItens->AlteraRegistro(Q_Item_Ordem_Compra_Gado);
  });
  Ativa_Adiantamento();
  CalculaTotais();
}

void TF_OrdemCompraDetalhe::SpeedButton13Click(TObject*) {
  if (!Q_Item_Ordem_Compra_Gado->Active() || Q_Item_Ordem_Compra_Gado->IsEmpty()) return;
  if (!Lista()->VerificaSituacao(true)) return;
  // The audit keeps the attempt, also when the checks below refuse it.
  LogVorta = TextoLogItem(Q_Item_Ordem_Compra_Gado);
  GravaLogAuditoria(LogVorta, "update", "F_OrdemCompraItens");
  if (!SpeedButton13->Enabled() || !validarLoteEncerradoComNegociacaoOC()) return;
  if (MainTable->Editing()) {
    Grava();
    MainTable->Edit();
  }
  ComFormItem([this] { F_OrdemCompraItens->ExcluiRegistro(Q_Item_Ordem_Compra_Gado, true); });
  Ativa_Adiantamento();
  CalculaTotais();
}

// ---- the item dataset --------------------------------------------------------------------

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterInsert(TDataSet& ds) {
  ds.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO")
      ->SetAsFloat(ProximoSequencial("VORTA_PEC.SQ_ITEM_ORDEM_COMPRA_GADO"));
  ds.FieldByName("ID_ORDEM_COMPRA_GADO")->SetValue(NumeroOrdem());
  ds.FieldByName("FORMA_PAGAMENTO")->SetAsString("VI");
  ds.FieldByName("SITUACAO")->SetAsString("O");
}

// The checks an item passes before it is posted, in the order the clerk
// meets them; a refusal leaves it in edit in the item form. The discount
// copy of step 9 comes after the last of them and is committed by its own
// blocks.
void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoBeforePost(TDataSet& ds) {
  TQuery* ordem = MainTable;
  TQuery* compra = Lista()->Q_Parametro_Compra;
  auto campo = [&ds](const char* nome) { return ds.FieldByName(nome); };
  const bool inserindo = ds.State() == dsInsert;
  const Variant empresa = ordem->FieldByName("Empresa")->AsVariant();
  const Variant item = campo("ID_ITEM_ORDEM_COMPRA_GADO")->AsVariant();

  // 1
  const TComissaoEspecie comissao = ComissaoDoAssessor();

  // 2
  const std::pair<const char*, const char*> obrigatorios[] = {
      {"CODIGO_RACA", "ATENÇÃO: Raça não informada! "},
      {"Código", "ATENÇÃO: Espécie não informada! "},
      {"Quantidade", "ATENÇÃO: Quantidade não informada! "},
      {"Média de Peso", "ATENÇÃO: Média de peso não informada! "},
      {"Valor Arroba", "ATENÇÃO: Valor unitário não informado! "}};
  for (const auto& [nome, mensagem] : obrigatorios)
    if (Trim(campo(nome)->AsString()).empty()) RecusaItem(mensagem);

  // 3
  const Variant raca = BuscaValorCampo("VORTA_PEC.RACA", "ID_RACA", "CODIGO_RACA",
                                       campo("CODIGO_RACA")->AsVariant());
  if (raca.IsNull()) RecusaItem("Atenção: Raça não cadastrada!");
  const Variant especie = campo("Código")->AsVariant();
  if (BuscaValorCampo("VORTA_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO", "ID_ESPECIE_GADO", especie)
          .IsNull())
    RecusaItem("Atenção: Espécie não cadastrada!");

  // 4
  const Variant especieAnterior = campo("Código")->OldValue();
  const bool mudouEspecie = !inserindo && !(especie == especieAnterior);
  if (inserindo || mudouEspecie) {
    auto repetidas = AbreQuery(kSqlEspecieRepetida, {{"ID_ORDEM_COMPRA_GADO", NumeroOrdem()},
                                                     {"ID_ESPECIE_GADO", especie},
                                                     {"ID_ITEM_ORDEM_COMPRA_GADO", item}});
    if (Numero(repetidas, "QUANTIDADE") > 0)
      RecusaItem("Atenção: A espécie informada já foi cadastrada para esta ordem de compra.",
                 MB_ICONERROR);
  }

  // 5
  campo("ID_RACA")->SetValue(raca);

  // 6, written below once nothing can refuse the item: a refused save must
  // leave no pauta on the item for the next save to store under another
  // species.
  auto pauta = AbreQuery(kSqlAtualizaPauta, {{"UF", ordem->FieldByName("UF")->AsVariant()},
                                             {"ID_ESPECIE_GADO", especie}});

  // 7
  SituacaoPrecoItem(ds);

  // 8
  if (NumeroCampo(compra, "VALIDAR_COTA_OC") != 2) {
    const std::string situacao = campo("SITUACAO")->AsString();
    campo("DESCRICAO_SITUACAO")
        ->SetAsString(situacao == "O"   ? "Ok"
                      : situacao == "L" ? "Liberado"
                                        : "Ag. Liberação");
  }

  // 10
  if (F_OrdemCompraItens && F_OrdemCompraItens->mmJustificativa->Visible() &&
      !vLiberandoFaturamento && Trim(campo("JUSTIFICATIVA")->AsString()).empty())
    RecusaItem("É necessário informar uma Justificativa para a inclusão do item!");

  // 11
  auto classificacoes = AbreQuery(kSqlClassificacaoEspecie,
                                  {{"ID_ESPECIE_GADO", especie}, {"CODIGO_EMPRESA", empresa}});
  if (Numero(classificacoes, "QUANTIDADE") == 0)
    RecusaItem("Atenção! Não existe classificação pesagem para a Espécie Informada!");

  // 12
  if (comissao.utiliza == 1 && campo("ALIQUOTA_COMISSAO")->IsNull())
    campo("ALIQUOTA_COMISSAO")
        ->SetAsFloat(aliquotaComissaoEspecie(comissao.idEspecieComissao,
                                             static_cast<int>(ValorOuZero(especie))));

  // The pauta of the species saved; a species without one in the state
  // keeps the item's own value, which an old species' pauta is not.
  if (!pauta->IsEmpty())
    campo("Valor Pauta")->SetValue(pauta->FieldByName("VALOR")->AsVariant());
  else if (mudouEspecie)
    campo("Valor Pauta")->Clear();

  // 9, once nothing can refuse the item any more: a refused species change
  // would otherwise have taken away the old species' entries, with the
  // percentages changed for this order, and a refused new item left the
  // entries of a species the order does not buy.
  if (NumeroCampo(compra, "CONTROLE_DESCONTO") == 1) {
    if (inserindo) {
      InsereTabelaDescontoEspecie(empresa, especie, NumeroOrdem());
    } else if (mudouEspecie) {
      RemoveTabelaDescontoEspecie(empresa, especieAnterior, NumeroOrdem(), item);
      InsereTabelaDescontoEspecie(empresa, especie, NumeroOrdem());
    }
  }
}

// The price status: against the day's quota (a hard limit with method
// 'G'), against the origination price table, or left as it is.
void TF_OrdemCompraDetalhe::SituacaoPrecoItem(TDataSet& ds) {
  TQuery* ordem = MainTable;
  TQuery* compra = Lista()->Q_Parametro_Compra;
  const double validar = NumeroCampo(compra, "VALIDAR_COTA_OC");
  const Variant especie = ds.FieldByName("Código")->AsVariant();
  const double preco = ValorOuZero(ds.FieldByName("Valor Arroba")->Value());
  auto situacao = [&ds](const char* codigo) { ds.FieldByName("SITUACAO")->SetAsString(codigo); };

  if (validar == 1) {
    const Variant data =
        ordem
            ->FieldByName(NumeroCampo(compra, "COTA_ABATE_DATA_DIGITACAO") != 0 ? "Data"
                                                                                : "Data Abate")
            ->AsVariant();
    const Variant empresa = ordem->FieldByName("Empresa")->AsVariant();
    const std::string forma = ds.FieldByName("FORMA_PAGAMENTO")->AsString();
    auto cota = AbreQuery(kSqlValorCota, {{"DATA", data},
                                          {"CODIGO_EMPRESA", empresa},
                                          {"ID_ESPECIE_GADO", especie},
                                          {"UF", ordem->FieldByName("UF")->AsVariant()}});
    auto liberacao = AbreQuery(kSqlLiberacaoCota, {{"CODIGO_EMPRESA", empresa},
                                                   {"ID_ORDEM_COMPRA_GADO", NumeroOrdem()},
                                                   {"ID_ESPECIE_GADO", especie},
                                                   {"FORMA_PAGAMENTO", Variant(forma)},
                                                   {"DATA_VENCIMENTO", data}});
    const double avista = Numero(cota, "PRECO_AVISTA");
    const double aprazo = Numero(cota, "PRECO_APRAZO");
    double limiteAvista = avista, limiteAprazo = aprazo;
    if (!liberacao->IsEmpty()) {
      const double liberado = Numero(liberacao, "VALOR_ARROBA_LIBERADO");
      if (liberacao->FieldByName("FORMA_PAGAMENTO")->AsString() == "VI")
        limiteAvista = liberado;
      else
        limiteAprazo = liberado;
    }
    const bool avistaItem = forma == "VI";
    const double cotaItem = avistaItem ? avista : aprazo;
    if (TextoItens(compra, "VALIDAR_COTA_METODO") != "G") {
      situacao("O");
      if (cota->IsEmpty())
        situacao("A");
      else if ((avistaItem && preco > limiteAvista) || (!avistaItem && preco > limiteAprazo))
        situacao("A");
      else if (preco > cotaItem)
        situacao("L");
      else
        situacao("O");
      return;
    }
    if (cota->IsEmpty()) RecusaItem("Não existe Cota para esta data! ");
    if (avistaItem && preco > limiteAvista)
      RecusaItem("Valor ultrapassa a Cota! O Valor à Vista permitido é " +
                 FormatFloat("###,###0.00", limiteAvista));
    if (!avistaItem && preco > limiteAprazo)
      RecusaItem("Valor ultrapassa a Cota! O Valor à Prazo permitido é " +
                 FormatFloat("###,###0.00", limiteAprazo));
    situacao(preco > cotaItem ? "L" : "O");
    return;
  }

  if (validar == 2) {
    const Variant tabela = ordem->FieldByName("ID_PRECO_ORIGINACAO")->AsVariant();
    QPrecoOriginacaoItem->Close();
    QPrecoOriginacaoItem->ParamByName("ID_PRECO_ORIGINACAO").SetValue(tabela);
    QPrecoOriginacaoItem->ParamByName("ID_ESPECIE_GADO").SetValue(especie);
    QPrecoOriginacaoItem->Open();
    if (QPrecoOriginacaoItem->IsEmpty())
      RecusaItem(
          "Atenção! Espécie " + ds.FieldByName("Código")->AsString() + "-" +
          ds.FieldByName("Espécie do Gado")->AsString() +
          " não localizada na Tabela de Preço Originação " + tabela.AsString() + " - " +
          BuscaValorCampo("VORTA_PEC.PRECO_ORIGINACAO", "DESCRICAO", "ID_PRECO_ORIGINACAO", tabela)
              .AsString());
    const double base = NumeroCampo(QPrecoOriginacaoItem, "VALOR_BASE");
    const double margem = NumeroCampo(QPrecoOriginacaoItem, "VALOR_MARGEM_NEGOCIACAO");
    const char* codigo = "AM";
    const char* texto = "Preço Acima da Margem";
    if (preco <= base) {
      codigo = "PO";
      texto = "Preço Ok";
    } else if (preco <= ArredondaBanco(6, base + margem)) {
      // The edge is the sum as the table holds it (250,10 + 0,20 is 250,30,
      // not a hair under it).
      codigo = "DM";
      texto = "Preço Dentro da Margem";
    }
    situacao(codigo);
    ds.FieldByName("DESCRICAO_SITUACAO")->SetAsString(texto);
  }
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterPost(TDataSet&) { CalculaTotais(); }

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoBeforeDelete(TDataSet& ds) {
  if (NumeroCampo(Lista()->Q_Parametro_Compra, "CONTROLE_DESCONTO") != 1) return;
  RemoveTabelaDescontoEspecie(MainTable->FieldByName("Empresa")->AsVariant(),
                              ds.FieldByName("Código")->OldValue(), NumeroOrdem(),
                              ds.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO")->OldValue());
}

void TF_OrdemCompraDetalhe::Q_Item_Ordem_Compra_GadoAfterDelete(TDataSet&) { CalculaTotais(); }

// An item awaiting a price release is drawn in red; the selected cell of the
// focused grid in white.
void TF_OrdemCompraDetalhe::DBGrid13GetCellFont(TDBGrid* Sender, int RecNo, TColumn*,
                                                TGridDrawState State, TFont& Font) {
  if ((State & gdSelected) && Sender->Focused()) {
    Font.Color = clWhite;
    return;
  }
  TField* situacao = Q_Item_Ordem_Compra_Gado->FindField("SITUACAO");
  if (situacao && Q_Item_Ordem_Compra_Gado->RowValue(RecNo, situacao->Index()).AsString() == "A")
    Font.Color = clRed;
}

void TF_OrdemCompraDetalhe::CalculaTotais() {
  Q_Totais->Close();
  Q_Totais->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  Q_Totais->Open();
  TQuery* ordem = MainTable;
  if (!ordem->Editing()) ordem->Edit();
  auto total = [this](const char* campo) { return NumeroCampo(Q_Totais, campo); };
  for (const char* campo : {"ALIQUOTA_FUNRURAL", "ALIQUOTA_ICMS", "REDUCAO_ICMS"})
    ordem->FieldByName(campo)->SetAsFloat(0);
  ordem->FieldByName("Valor Total")->SetAsFloat(total("VALOR_TOTAL"));
  ordem->FieldByName("CABECA")->SetAsFloat(total("CABECA"));
  ordem->FieldByName("TOTAL_PAUTA")->SetAsFloat(total("TOTAL_PAUTA"));
  ordem->FieldByName("VALOR_ICMS")->SetAsFloat(total("VALOR_ICMS"));
  ordem->FieldByName("VALOR_FUNRURAL")->SetAsFloat(total("VALOR_FUNRURAL"));
}

}  // namespace vorta
