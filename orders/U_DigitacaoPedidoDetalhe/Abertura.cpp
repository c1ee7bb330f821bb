// The order detail's set-up when shown, its new/save/leave protocol with the
// minimum order value, the situation word and its colour, and the small
// routines the other concerns share.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// A re-invoicing order abandoned with an unpriced item goes whole: its
// bulletin links, its items and the order, in one block.
constexpr const char* kSqlExcluiPedidoRefaturado = R"sql(
BEGIN
  DELETE /*PRG# 8339*/ FROM VORTA_VEN.BOLETIM_PEDIDO_REFATURADO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE /*PRG# 8339*/ FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE /*PRG# 8339*/ FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;
)sql";

// An order left below its charge kind's minimum keeps no items: it cannot be
// carried on as it stands.
constexpr const char* kSqlExcluiItensPedido = R"sql(
BEGIN
  DELETE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;
)sql";

// COUNT gives one row even for an order without items, so QuantidadeItensPedido gets 0 and not a
// missing value.
constexpr const char* kSqlQuantidadeItens = R"sql(
SELECT /*PRG#4189*/ COUNT(*) QUANTIDADE FROM VORTA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Counts the items marked as shipped whose shipped quantity is zero or Null; NVL makes the two
// cases equal. ValidaPedidoMinimo lets an order with at least one such item through without
// comparing its value with the minimum.
constexpr const char* kSqlItensExpedidosSemQuantidade = R"sql(
SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND EXPEDIDO = 1
   AND NVL(QUANTIDADE_EXPEDIDO, 0) = 0
)sql";

// No row, or a Null PEDIDO_MINIMO, both reach ValidaPedidoMinimo as Null, which it reads as no
// minimum for this representative and charge kind.
constexpr const char* kSqlEspecieRepresentante = R"sql(
SELECT /*PRG# 0263*/ PEDIDO_MINIMO FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES
 WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
)sql";

// FormShow compares the state found here with "EX" to decide whether the export tab is shown.
constexpr const char* kSqlUfCliente = R"sql(
SELECT C.UF FROM VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

// The representative whose entity is the connected user's.
constexpr const char* kSqlRepresentanteConectado = R"sql(
SELECT /*PRG#270*/ R.CODIGO_REPRESENTANTE, E.CODIGO_ENTIDADE, R.NOME_FANTASIA, R.VENDA_PADRAO,
       R.TIPO_AGENTE
  FROM VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E, VORTA_RH.FUNCIONARIO F
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE
   AND F.ID_ENTIDADE = R.ID_ENTIDADE
   AND F.USERNAME = USER
)sql";

// MAX without GROUP BY returns one row even when the user has no employee record, and NVL turns
// its Nulls into 0. FormShow can therefore read both permissions without testing for an empty
// result: an unknown user has neither.
constexpr const char* kSqlFuncionario = R"sql(
SELECT NVL(MAX(PERMITE_LIBERAR_PRECO_VENDA), 0) PERMITE_LIBERAR_PRECO_VENDA,
       NVL(MAX(VISUALIZA_FRETE_PEDIDO), 0) VISUALIZA_FRETE_PEDIDO
  FROM VORTA_RH.FUNCIONARIO WHERE USERNAME = USER
)sql";

// Whether the client may use at least one of its charge kinds with the
// order's payment condition.
constexpr const char* kSqlEspecieCliente = R"sql(
SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE EC, VORTA_VEN.ENTIDADE E,
       VORTA_FIN.CLIENTE C
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
   AND EC.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND VORTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(EC.ID_ESPECIE_COBRANCA,
                                                                 :CONDICAO) = 1
)sql";

// An empty result is meaningful to FormActivate: a client with no kinds of its own is checked
// against the representative's kinds instead.
constexpr const char* kSqlEspeciesDoCliente = R"sql(
SELECT ID_ESPECIE_COBRANCA FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// The constant 1 cannot be Null, so a Null coming back from Valor can only mean that the
// representative does not have this kind.
constexpr const char* kSqlEspecieDoRepresentante = R"sql(
SELECT 1 FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES
 WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
)sql";

}  // namespace

// ---- what the concern files share --------------------------------------------------

namespace pedido_detalhe {

// Null reads as 0, so a caller that must tell "not filled" from zero has to test IsNull on the
// field itself, as FormShow does for DATA_ENTREGA and NOTA_DEVOLUCAO.
double Num(TDataSet* ds, const char* campo) {
  return ValorOuZero(ds->FieldByName(campo)->AsVariant());
}

std::string Txt(TDataSet* ds, const char* campo) { return ds->FieldByName(campo)->AsString(); }

// Writes the codes into the SQL text itself instead of binding them. The pairs are applied in
// order, each to the text the previous one left, so one name must not be contained in another that
// comes later. The values are doubles, so no free text can enter the statement this way.
std::string SQLComCodigos(std::string sql,
                          std::initializer_list<std::pair<const char*, double>> codigos) {
  for (const auto& [nome, valor] : codigos) sql = SubstituiTexto(sql, nome, NumeroSQL(valor));
  return sql;
}

TPanel* Painel(TComponent* owner, const char* nome, TWinControl* pai) {
  return make<TPanel>(owner, nome, pai);
}

TLabel* Rotulo(TComponent* owner, const char* nome, TWinControl* pai, const char* texto) {
  auto* l = make<TLabel>(owner, nome, pai);
  l->Caption = texto;
  return l;
}

TSpeedButton* Botao(TComponent* owner, const char* nome, TWinControl* pai, const char* hint) {
  auto* b = make<TSpeedButton>(owner, nome, pai);
  b->Hint = hint;
  b->ShowHint = true;
  b->Flat = true;
  return b;
}

// A null `fonte` leaves the edit unbound, for the caller to bind later or fill by hand.
TDBEdit* Campo(TComponent* owner, const char* nome, TWinControl* pai, TDataSource* fonte,
               const char* campo) {
  auto* e = make<TDBEdit>(owner, nome, pai);
  if (fonte) e->bind(fonte, campo);
  return e;
}

// Keeps the field, its background and its search button in one state, so that a locked field also
// looks locked. `botao` may be null for a field without a search; `campo` may not.
void HabilitaCampoBotao(TDBEdit* campo, TSpeedButton* botao, bool habilita) {
  campo->SetEnabled(habilita);
  campo->Color = habilita ? clWindow : clMenu;
  if (botao) botao->SetEnabled(habilita);
}

// A null control, or one that cannot take the focus now, is skipped and the focus stays where it
// is. Callers can ask for the focus without checking visibility first, but must enable a locked
// field before the call.
void Foca(TWinControl* Controle) {
  if (Controle && Controle->CanFocus()) Controle->SetFocus();
}

// Binds the parameters by name and runs a statement that returns no rows. The helper issues no
// commit of its own: a statement that must be permanent at once carries its COMMIT, as the two
// delete blocks above do.
void Executa(const std::string& sql,
             const std::vector<std::pair<std::string, Variant>>& parametros) {
  Owned<TQuery> q = NovaQuery({sql});
  for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetValue(valor);
  q->ExecSQL();
}

// First column of the first row. "No row" and "a row holding Null" both come back as Null, so a
// query used as an existence test should select a constant or a COUNT.
Variant Valor(const std::string& sql,
              const std::vector<std::pair<std::string, Variant>>& parametros) {
  Owned<TQuery> q = AbreQuery(sql, parametros);
  return q->IsEmpty() ? Variant() : q->Fields(0)->AsVariant();
}

}  // namespace pedido_detalhe

// ---- creation and set-up ------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::FormCreate(TObject* Sender) {
  // These flags and discount ceilings get their starting values before the frame's own creation
  // runs.
  FEdicaoDoRomaneio = false;
  v_gerado_automatico_ordem_transferencia = false;
  promocional_ate = especial_ate = financeiro_ate = 0;
  TF_DetailGrid5::FormCreate(Sender);
  // The item form reaches this screen through the global, so it points to the detail created last.
  // It is set before the release list is created.
  F_DigitacaoPedidoDetalhe = this;
  CriaLiberacaoPreco();
}

// Saves the observations along with the order: FormShow installs it as OnCommit, with `Excluindo`
// true when the order is being deleted, in which case there is nothing to write. A record that is
// not in edit is left alone.
void TF_DigitacaoPedidoDetalhe::GravaObservacoes(bool Excluindo) {
  if (Excluindo) return;
  TF_DigitacaoPedido* lista = Lista();
  if (!lista || lista->Q_Observacoes->State() != dsEdit) return;
  // A new order's blank row names the order the save has just written.
  lista->Q_Observacoes->FieldByName("SEQUENCIAL_PEDIDO")
      ->SetValue(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  // The order matters with cached updates: Post moves the typed text into the cache, ApplyUpdates
  // sends the cache to the database, and CommitUpdates then empties it so that the same change is
  // not sent twice.
  lista->Q_Observacoes->Post();
  lista->Q_Observacoes->ApplyUpdates();
  lista->Q_Observacoes->CommitUpdates();
}

// Brings the whole screen into line with the list's current record. The steps depend on one
// another: the parameters are opened first, the client before its limits, the items before the
// locks that look at them, and the control states come near the end, when the flags are known.
// Lista() and MainTable must already be set, since neither is tested here.
void TF_DigitacaoPedidoDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TF_DigitacaoPedido* lista = Lista();
  OnCommit = [this](bool excluindo) { GravaObservacoes(excluindo); };
  TQuery* pedido = MainTable;
  TQuery* parametros = lista->Q_Parametros;
  if (!parametros->Active()) parametros->Open();
  // A column the database lacks, an empty parameter table and a Null value all read as 0, so an
  // option that is not configured behaves as switched off.
  auto parametro = [parametros](const char* coluna) {
    TField* f = parametros->FindField(coluna);
    return f && !parametros->IsEmpty() ? ValorOuZero(f->AsVariant()) : 0.0;
  };
  // Both states are taken once, before the steps below touch the record. An order merely browsed
  // is neither edited nor inserted: it skips both kinds of step, yet still passes the `!inserindo`
  // ones.
  const bool editando = pedido->State() == dsEdit;
  const bool inserindo = pedido->State() == dsInsert;
  // Has to be known before TravaClienteAgente runs further down, since it is what keeps the client
  // and agent of a stored order locked.
  travadoAoAbrir_ = !inserindo;

  // 2. Price-table columns of the items.
  bool multiTabela = ValorOuZero(ValorConfiguracao("MULTI_TABELA_APP_PEDIDO")) == 1;
  for (const char* c : {"NUMERO_TABELA", "DESCRICAO_TABELA"})
    cxGridItensDBTV->GetColumnByFieldName(c)->Visible = multiTabela;

  // 3. The observation record of the order, in edit.
  lista->Q_Observacoes->Close();
  lista->Q_Observacoes->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  lista->Q_Observacoes->Open();
  // GravaObservacoes writes only a record in dsEdit, so without this the observations would be
  // passed over when the order is saved.
  if (lista->Q_Observacoes->State() != dsEdit) lista->Q_Observacoes->Edit();

  // 4.
  ValidaIndiceDolar();
  vExigeInfPedidoCompraXML = 0;
  vExigeInfQtdeAuxiliar = 0;
  GravandoPedido = false;
  permiteFechar = true;
  exibeMensagem = true;
  // TIPO_QTDE_NEGOCIADA holds one value, so at most one of these two flags is set: "P" for this
  // one, "I" for the next. Both also need VARIACAO_UNIDADE_VENDIDA to be exactly 1, while the grid
  // columns further down appear for any value above 0: with 2, both flags are false and the
  // columns still show.
  lista->vExibirQtdeNegociadaMixProduto =
      Txt(pedido, "TIPO_QTDE_NEGOCIADA") == "P" && Num(pedido, "VARIACAO_UNIDADE_VENDIDA") == 1;
  lista->vQtdeNegociadaPorItem =
      Txt(pedido, "TIPO_QTDE_NEGOCIADA") == "I" && Num(pedido, "VARIACAO_UNIDADE_VENDIDA") == 1;

  // An order without a creation date shows its issue date in the same box instead of leaving it
  // blank.
  DBEditCriacao->SetDataField(pedido->FieldByName("DATA_CRIACAO")->IsNull() ? "DATA_EMISSAO"
                                                                            : "DATA_CRIACAO");

  // 5, 6.
  if (!inserindo) {
    // A new order has no client to look up yet, so the export tab is decided here for stored
    // orders only.
    vUf_Cliente =
        Valor(kSqlUfCliente,
              {{"CODIGO_ENTIDADE", pedido->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsVariant()}})
            .AsString();
    Tab_Exp->TabVisible = vUf_Cliente == "EX";
  }
  HabilitaAbasCategoria();

  // 7. Cuts and observation boxes.
  vUpdateItemPedido = UpdQ_Item_Pedido->ModifySQL.Text();
  bool corte = parametro("CORTE_AUTOMATICO_PEDIDO") != 0;
  for (TSpeedButton* b : {btnListaCortesProdutos, btnCortarProdutoPedido}) {
    b->SetVisible(corte);
    b->SetEnabled(corte);
  }
  // The pop-up entries copy the state of their buttons at the moment of the call, so this has to
  // follow the changes to the cut buttons; it is called again below for the bulletin buttons.
  AjustaPopupItens();
  int corpo = static_cast<int>(parametro("PED_EXIBIR_OBS_CORPO"));
  int faturamento = static_cast<int>(parametro("PED_EXIBIR_OBS_FATURAMENTO"));
  gbObsCorpoNota->SetVisible(corpo == 1);
  gbObsFaturamento->SetVisible(faturamento == 1);
  // The order and shipping boxes are always counted (the 2), and each optional box adds its
  // parameter, which is taken to be 0 or 1. A panel 800 wide gives 400 each with no optional box,
  // 266 with one and 200 with both.
  int largura = pnlObservacoes->Width / (corpo + faturamento + 2);
  for (TGroupBox* g : {gbObsPedido, gbObsCorpoNota, gbObsExpedicao, gbObsFaturamento})
    g->Width = largura;
  // Replaces the items' update statement. vUpdateItemPedido took its copy above, before this
  // point, so the statement in force until now remains available.
  if (parametro("ALTERA_COMISSAO_ITEM_PEDIDO") != 0)
    UpdQ_Item_Pedido->ModifySQL.SetText(kSqlAlteraItemComissao);

  // 8, 9.
  vFiltroCategoriaVenda = static_cast<int>(parametro("FILTRO_CATEGORIA_PEDIDO"));
  vFiltro_digitacao_pedido =
      parametros->IsEmpty() ? "" : parametros->FieldByName("FILTRO_DIGITACAO_PEDIDO")->AsString();
  pnlEquipeVenda->SetVisible(vFiltro_digitacao_pedido == "E");
  // The first field to get the focus follows the panel just shown or hidden: the sales team under
  // filter "E", otherwise the agent. The casts give both branches of the conditional one common
  // pointer type.
  FirstTabField = vFiltro_digitacao_pedido == "E" ? static_cast<TWinControl*>(dbEquipeVenda)
                                                  : static_cast<TWinControl*>(DBEdit1);
  limite_itens_pedido = static_cast<int>(ValorOuZero(ValorConfiguracao("limite_itens_pedido")));
  pnlNumeroReservado->SetVisible(false);
  vUtilizaReplicacaoDados =
      static_cast<int>(ValorOuZero(ValorConfiguracao("utiliza_replicacao_dados")));
  vUtilizaLimiteCreditoRpl = static_cast<int>(parametro("UTILIZA_LIMITE_CREDITO_RPL"));
  vcodClienteAntigo = Txt(pedido, "CODIGO_ENTIDADE_CLIENTE");
  v_UF_Cliente = Txt(pedido, "UF");
  pnlOrdemCarregamento->SetVisible(lista->vGerarRomaneioPedido == 0);

  // 10, 11.
  modifica_item = inseriu = false;
  // The header checks start as not passed for stored orders too.
  Agente_OK = Cliente_OK = Categoria_OK = TabelaPreco_OK = CondicaoPagamento_OK =
      EspeciePagamento_OK = Secao_OK = false;
  // True stands for "nothing to check". The return note's flag is set again below, and turns false
  // when the order carries a note.
  NotaDevolucao_Ok = QuantidadePrevista_OK = true;
  DataEntrega_OK = parametro("LAYOUT_EXPORTACAO_DADOS") != 3;
  // The category is open only while SITUACAO is not "F" and the order does not derive from another
  // one.
  HabilitaCampoBotao(
      DBEdit3, B_Categoria,
      Txt(pedido, "SITUACAO") != "F" && pedido->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull());
  pnlSecao->SetVisible(false);

  // 12.
  if (editando) {
    // A stored order already names its client, so the client's record is opened here first: the
    // limit caption and the network limits come from it. "D" means that the client's limit counts
    // per day instead of per order.
    Visualiza_Descontos();
    vExigeInfQtdeAuxiliar = static_cast<int>(Num(pedido, "INFORMAR_QTDE_AUX_MOV_ESTOQUE"));
    HabilitaNumeroReservado();
    Q_Cliente->Close();
    Q_Cliente->ParamByName("CODIGO_ENTIDADE")
        .SetValue(pedido->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsVariant());
    Q_Cliente->ParamByName("CODIGO_EMPRESA")
        .SetValue(pedido->FieldByName("CODIGO_EMPRESA")->AsVariant());
    Q_Cliente->Open();
    lblLimitePedido->Caption =
        Txt(Q_Cliente, "TIPO_LIMITE_PEDIDO") == "D" ? "Limite p/ Dia" : "Limite p/ Pedido";
    ExibeLimitesRede();
  } else if (inserindo) {
    // There is no client or category yet, so the discount and remittance tabs start hidden.
    tabDescontos->TabVisible = false;
    tabRemessa->TabVisible = false;
  }

  // 13.
  ReiniciaLocalEntrega();

  // 14.
  vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaSituacaoCredito();
  // The items must be open before TravaClienteAgente and the First call below, which work on them.
  ReabreItens();
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  Q_Peso->Open();
  sair = false;
  CarregaModalidadesFrete();
  TravaFrete();

  // 15.
  if (editando)
    especie_pagamento_cliente =
        ValorOuZero(
            Valor(kSqlEspecieCliente,
                  {{"CODIGO_ENTIDADE", pedido->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsVariant()},
                   {"CONDICAO", Variant(Num(pedido, "SEQUENCIAL_CONDICAO_PAGAMENTO"))}})) > 0
            ? 1
            : 0;

  // 16, 17, 18.
  CheckBox1->SetChecked(!pedido->FieldByName("DATA_ENTREGA")->IsNull());
  HabilitaDataEntrega();
  // Only an order whose registry situation is "N" can be released by hand.
  btnHabilitaPedido->SetEnabled(Txt(pedido, "SITUACAO_SINTEGRA") == "N");
  lblSituacaoSintegra->Caption = Txt(pedido, "DESCRICAO_SITUACAO_SINTEGRA");
  Owned<TQuery> funcionario = AbreQuery(kSqlFuncionario);
  // The freight fields need both switches: the company must use freight on orders and the
  // connected user must be allowed to see it. Either one missing hides them.
  bool frete = parametro("UTILIZA_FRETE_PEDIDO") == 1 &&
               Num(funcionario.get(), "VISUALIZA_FRETE_PEDIDO") == 1;
  DBEditValorFrete->SetVisible(frete);
  cxDBCheckBox1->SetVisible(frete);

  // 20. The connected user as representative.
  Owned<TQuery> repr = AbreQuery(kSqlRepresentanteConectado);
  // A user without a representative record is office staff: the code stays 0 and the kind empty,
  // which also makes AgenteLivre false. The branches below therefore test vRepresentanteDigitando
  // first.
  vRepresentanteDigitando = !repr->IsEmpty();
  vCodigoRepresentanteConectado = vRepresentanteDigitando ? Num(repr.get(), "CODIGO_ENTIDADE") : 0;
  vTipoRepresentante = vRepresentanteDigitando ? Txt(repr.get(), "TIPO_AGENTE") : "";
  // For an invoiced, cancelled or re-invoiced order the agent field is not touched here, so it
  // keeps whatever state it already had.
  bool abertoParaAgente = Txt(pedido, "CONDICAO_PEDIDO") != "FATURADO" &&
                          Txt(pedido, "CONDICAO_PEDIDO") != "CANCELADO" &&
                          Num(pedido, "PEDIDO_REFATURADO") != 1;
  const bool agenteLivre = AgenteLivre();
  if (vRepresentanteDigitando) {
    if (inserindo) {
      // A representative's new order is his own: entity, code, name and default sale form are
      // filled in from his record, so he does not have to choose himself.
      pedido->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")
          ->SetValue(repr->FieldByName("CODIGO_ENTIDADE")->AsVariant());
      pedido->FieldByName("CODIGO_REPRESENTANTE")
          ->SetValue(repr->FieldByName("CODIGO_REPRESENTANTE")->AsVariant());
      pedido->FieldByName("NOME_FANTASIA_REPRESENTANTE")
          ->SetValue(repr->FieldByName("NOME_FANTASIA")->AsVariant());
      pedido->FieldByName("FORMA_PEDIDO")->SetValue(repr->FieldByName("VENDA_PADRAO")->AsVariant());
      // A team that is already filled in is respected. Otherwise the representative's team is put
      // in and the exit handler is called by hand, because setting the field by code does not run
      // what leaving it would.
      if (Txt(pedido, "CODIGO_EQUIPE_VENDA").empty() && vFiltro_digitacao_pedido == "E") {
        pedido->FieldByName("CODIGO_EQUIPE_VENDA")
            ->SetAsString(EquipeVendaRepresentante(Num(repr.get(), "CODIGO_REPRESENTANTE")));
        dbEquipeVendaExit(dbEquipeVenda);
      }
    }
    // Under the team filter, only a representative of kind "S" or "G" may name another agent; for
    // the others the field and its search are locked.
    if (vFiltro_digitacao_pedido == "E" && abertoParaAgente)
      HabilitaCampoBotao(DBEdit1, b_representante, agenteLivre);
  } else {
    // Office staff must choose the agent, so values left in the new record are cleared and cannot
    // pass for a choice.
    if (inserindo)
      for (const char* c : {"CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE",
                            "CODIGO_REPRESENTANTE", "FORMA_PEDIDO"})
        pedido->FieldByName(c)->Clear();
    if (abertoParaAgente) HabilitaCampoBotao(DBEdit1, b_representante, true);
  }

  // 21.
  tabFretes->TabVisible = true;
  // Comes after the agent has been enabled above; the other way round, that enable would reopen
  // the agent of a stored order that must stay locked.
  TravaClienteAgente();
  B_Altera->SetEnabled(true);

  // 22. The bulletin box of a re-invoicing order.
  bool bo = lista->origem == "BO";
  gbAdicionaItensBO->SetVisible(bo);
  // Items can be brought from the bulletin only while the order is being edited and is not
  // invoiced; otherwise the box remains visible but disabled.
  const bool boletimAberto = bo && EmEdicao(pedido) && Txt(pedido, "SITUACAO_PED") != "Faturado";
  for (TControl* c :
       {static_cast<TControl*>(gbAdicionaItensBO), static_cast<TControl*>(B_AdicionaItens),
        static_cast<TControl*>(b_Composicao)})
    c->SetEnabled(boletimAberto);
  AjustaPopupItens();
  cxGridItensDBTV->GetColumnByFieldName("QUANTIDADE_EXPEDIDO")->Visible = bo;

  // 23, 24, 25.
  try {
    // A failure of this query costs only the registry box. Without the catch it would stop the
    // rest of the set-up and the order could not be opened.
    gbSituacaoSefaz->SetVisible(ativaConsultaSEFAZ(Num(pedido, "SEQUENCIAL_CATEGORIA_PEDIDO")));
  } catch (const std::exception&) {
    gbSituacaoSefaz->SetVisible(false);
  }
  AjustaPainelSituacaoCliente();
  Q_Item_Pedido->First();
  v_codigo_pais_empresa = ValorOuZero(ValorConfiguracao("codigo_pais_empresa"));
  v_total_itens_nota = ValorOuZero(ValorConfiguracao("total_itens_nota"));
  // The return note panel belongs to stored orders that already carry a note. In that case the
  // flag starts false and the note still has to pass its own check.
  bool devolucao = editando && !pedido->FieldByName("NOTA_DEVOLUCAO")->IsNull();
  pnlNotaDevolucao->SetVisible(devolucao);
  NotaDevolucao_Ok = !devolucao;

  // 26. Only to be seen.
  if (lista->vVisualizaPedido || lista->origem == "CO") {
    // Leaving stays possible when the order is only viewed, while the menu entries for new, save,
    // add and delete are disabled.
    B_Sair->SetEnabled(true);
    Novo1->Enabled = false;
    Grava1->Enabled = false;
    Adiciona1->Enabled = false;
    Exclui1->Enabled = false;
  }

  // 27, 28, 29, 30.
  VerificaOrdemTransferencia(Num(pedido, "SEQUENCIAL_PEDIDO"));
  BloqueiaPedidoTransferencia();
  AtualizaQuantidadePrevista();
  vPERMITE_LIBERAR_PRECO_VENDA = Num(funcionario.get(), "PERMITE_LIBERAR_PRECO_VENDA") == 1;
  MostraNotaPrecoMinimo();
  bool variacao = Num(pedido, "VARIACAO_UNIDADE_VENDIDA") > 0;
  cxGridItensDBTV->GetColumnByFieldName("QUANTIDADE_ITEM_FATOR")->Visible = variacao;
  cxGridItensDBTV->GetColumnByFieldName("PRECO_MINIMO")->Visible = variacao;
  // The button's caption serves as the state here: "&Fechar" means that the order can still be
  // closed, so it is open. Changing that caption means changing this comparison too. An order
  // derived from another gets no price release, and a user without the permission does not see the
  // button.
  btnLiberarPrecoVenda->SetEnabled(B_FecharPedido->Caption == "&Fechar" &&
                                   pedido->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->IsNull());
  btnLiberarPrecoVenda->SetVisible(vPERMITE_LIBERAR_PRECO_VENDA);
  bool rede = Num(pedido, "DISTRIBUICAO_REDE") == 1;
  ckbDistribuicaoRede->SetChecked(rede);
  tabDistribuicaoRede->TabVisible = rede;
  if (rede) AbreDistribuicao();
  // Runs after the steps above because it sets the controls from the state they have built up.
  HabilitaControlesPedido();
  atualizaCorSituacaoPedido();

  // 34, 35.
  PageControl1->SetActivePage(tabProdutos);
  pnlSituacaoPagamento->SetVisible(Txt(pedido, "TIPO_ESPECIE_COBRANCA") == "CT");
  // Repeated because the card payment panel has just been shown or hidden, which changes what the
  // client box has to fit.
  AjustaPainelSituacaoCliente();
  vValidarCotaEstoqueComercial = Num(pedido, "UTILIZA_COTA_ESTOQUE") == 1;
  MostraHistoricoReentrega();
}

// The charge kind of an existing order must still be one the client (or,
// for a client without any, the representative) may use.
void TF_DigitacaoPedidoDetalhe::FormActivate(TObject* Sender) {
  TF_DetailGrid5::FormActivate(Sender);
  // A new order has no charge kind to verify yet.
  if (!MainTable || MainTable->State() == dsInsert) return;
  TF_DigitacaoPedido* lista = Lista();
  double busca =
      lista->Q_Parametros->Active() && !lista->Q_Parametros->IsEmpty()
          ? ValorOuZero(
                lista->Q_Parametros->FieldByName("BUSCA_ESPECIE_COBRANCA_VENDA")->AsVariant())
          : 0;
  // The check is skipped when BUSCA_ESPECIE_COBRANCA_VENDA is anything but 0, and for an order
  // that has no kind chosen. Parameters that are closed or empty count as 0, so the check is then
  // made.
  if (busca != 0 || MainTable->FieldByName("ID_ESPECIE_COBRANCA")->IsNull()) return;
  Variant especie = MainTable->FieldByName("ID_ESPECIE_COBRANCA")->AsVariant();
  Owned<TQuery> doCliente =
      AbreQuery(kSqlEspeciesDoCliente,
                {{"CODIGO_CLIENTE", MainTable->FieldByName("CODIGO_CLIENTE")->AsVariant()}});
  bool autorizada;
  if (doCliente->IsEmpty()) {
    autorizada =
        !Valor(
             kSqlEspecieDoRepresentante,
             {{"CODIGO_REPRESENTANTE", MainTable->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()},
              {"ID_ESPECIE_COBRANCA", especie}})
             .IsNull();
  } else {
    // The client has a list of its own, so it alone decides; the representative's kinds are not
    // consulted.
    autorizada = doCliente->Locate("ID_ESPECIE_COBRANCA", especie);
  }
  if (autorizada) return;
  // The window stays for the clerk to put a kind the client may use: an
  // activation that raised would take the order out of his reach.
  HabilitaCampoBotao(DBEdit11, B_EspeciePagamento, true);
  MessageDlg("Essa Espécie Cobrança não é autorizada para este Cliente!", mtError, {mbOK}, 0);
  // Works because the field was enabled before the message: Foca skips a control that cannot take
  // the focus.
  Foca(DBEdit11);
}

// ---- minimum order value ---------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::ValidaPedidoMinimo() {
  // Checks the order's value against the representative's minimum for the charge kind. It answers
  // through flags and not a result: permiteFechar tells whether the window may close,
  // exibeMensagem whether the frame still asks about saving, and a refusal leaves by an exception.
  qtd_item_expedido = 0;
  exibeMensagem = true;
  // No minimum applies when the client may use one of its own charge kinds with the order's
  // condition; that is what a value of 1 means.
  if (especie_pagamento_cliente != 0) return;
  Variant pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant();
  qtd_item_expedido = static_cast<int>(
      ValorOuZero(Valor(kSqlItensExpedidosSemQuantidade, {{"SEQUENCIAL_PEDIDO", pedido}})));
  Variant minimo =
      Valor(kSqlEspecieRepresentante,
            {{"CODIGO_REPRESENTANTE", MainTable->FieldByName("CODIGO_REPRESENTANTE")->AsVariant()},
             {"ID_ESPECIE_COBRANCA", MainTable->FieldByName("ID_ESPECIE_COBRANCA")->AsVariant()}});
  // The dataset may still be closed, in which case its fields must not be read: closed counts as
  // empty.
  bool semItens = !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty();
  // With no minimum or no items there is nothing to compare, and exibeMensagem stays true so the
  // frame asks as usual. Items shipped without a quantity prevent this early return, and the order
  // then goes on to the save below.
  if ((minimo.IsNull() || semItens) && qtd_item_expedido == 0) return;
  // The order's total is read from the current item row, so no loop over the items is needed.
  double total = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()
                     ? Num(Q_Item_Pedido, "VALOR_TOTAL_GERAL_PEDIDO")
                     : 0;
  // Strictly below: with a minimum of 500.00, a total of 420.00 is stopped and 500.00 passes. It
  // applies only while the order is being saved or closed; at other moments, such as while items
  // are being typed, a low total is allowed.
  if (ValorOuZero(minimo) > total && qtd_item_expedido == 0 && (GravandoPedido || FechandoPedido)) {
    exibeMensagem = false;
    std::string texto = "O Valor do pedido está abaixo do valor mínimo ( " +
                        FormatFloat("##,###,##0.00", ValorOuZero(minimo)) +
                        " ) para a Espécie Pagamento ( " + Txt(MainTable, "ID_ESPECIE_COBRANCA") +
                        " )!";
    // Saving or closing below the minimum is refused outright; the choice offered further down
    // exists only for someone who is leaving. The flags are reset first, so that the abandoned
    // save does not still count as under way.
    if (!sair) {
      GravandoPedido = permiteFechar = FechandoPedido = false;
      Recusa(texto, mtError);
    }
    // Leaving below the minimum: OK goes on typing; Cancel leaves and takes
    // the items with it.
    if (MessageDlg(texto + "\nDeseja continuar digitando o pedido?", mtError, {mbOK, mbCancel},
                   0) == mrOk) {
      // Abort ends the whole operation without a message, so the flags have to be reset before it;
      // `sair` too, or the next save would be treated as leaving.
      GravandoPedido = sair = permiteFechar = FechandoPedido = false;
      Abort();
    }
    // The block commits by itself, so the items cannot be recovered afterwards. The order record
    // stays, and exibeMensagem is already false, so FormClose leaves without asking about saving.
    ExecutaSQL(kSqlExcluiItensPedido, {{"SEQUENCIAL_PEDIDO", pedido}});
    permiteFechar = true;
    FechandoPedido = false;
    return;
  }
  permiteFechar = true;
  // Leaving saves nothing here: what the clerk changed is his to keep or
  // drop when the window asks.
  if (sair) return;
  // The order must come back in edit after this save: B_GravaClick tests EmEdicao right
  // afterwards, both to offer closing the order and to choose between saving and just closing the
  // window.
  if (EmEdicao(MainTable)) GravaEVoltaEdicao();
  // The order has just been stored, so a close that follows has nothing to ask.
  exibeMensagem = false;
}

// ---- new, save, leave -----------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::GravaEVoltaEdicao() {
  Grava();
  // An order still being inserted is left in that state; calling Edit is needed only when the save
  // has put the record back to browsing.
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
}

// Finishes the current order before starting the next: it passes the same checks as a save and may
// be closed on request, and only then does the frame open a new record. A check that refuses ends
// the method there and the current order stays on screen.
void TF_DigitacaoPedidoDetalhe::B_NovoClick(TObject* Sender) {
  TF_DigitacaoPedido* lista = Lista();
  HabilitaCampoBotao(DBEdit1, b_representante, true);
  HabilitaCampoBotao(DBEdit4, B_Cliente, true);
  // Makes ValidaPedidoMinimo treat this as a save; without it, an order below the minimum would
  // not be stopped.
  GravandoPedido = true;
  ValidaPedidoMinimo();
  ValidaPedidoCompraCliente();
  lista->altera = false;
  realiza_consulta = !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty();
  AtualizaQuantidadePrevista();
  ValidaFecharAutomatico();
  // An order already on a shipment is not offered closing. For the others the card link is
  // generated before the order is closed.
  if (MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull() &&
      MessageDlg("Fechar o pedido?", mtConfirmation, mbYesNo) == mrYes) {
    GeraSuperLinkCartao();
    FechaPedido();
  }
  TF_DetailGrid5::B_NovoClick(Sender);
  realiza_consulta = true;
  GravandoPedido = false;
  lista->novo = true;
  lista->altera = false;
  vExecutouAtualizacaoLimiteCredCliente = false;
}

void TF_DigitacaoPedidoDetalhe::B_GravaClick(TObject* Sender) {
  // Quantities typed in the distribution grid may still be in an unposted row; posting it first
  // makes them part of this save and runs the row's BeforePost check.
  if (Q_ItemDistribuicaoRede && Q_ItemDistribuicaoRede->State() == dsEdit)
    Q_ItemDistribuicaoRede->Post();
  GravandoPedido = true;
  ValidaPedidoMinimo();
  ValidaPedidoCompraCliente();
  ValidaFecharAutomatico();
  if (MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull() && EmEdicao(MainTable) &&
      MessageDlg("Fechar o pedido?", mtConfirmation, mbYesNo) == mrYes) {
    GeraSuperLinkCartao();
    FechaPedido();
  }
  // Closing the order above may have taken it out of edit. Then there is nothing left for the
  // frame to save, and the window simply closes, passing through FormClose like any other exit.
  if (EmEdicao(MainTable)) {
    TF_DetailGrid5::B_GravaClick(Sender);
  } else {
    Close();
  }
  GravandoPedido = false;
}

void TF_DigitacaoPedidoDetalhe::B_SairClick(TObject* Sender) {
  GravandoPedido = false;
  // Must be set before the frame acts: it turns the minimum-value refusal into a choice between
  // going on typing and leaving.
  sair = true;
  TF_DetailGrid5::B_SairClick(Sender);
}

// The close request: a closed order leaves as permiteFechar says; an open
// one first passes the minimum-value and purchase-order checks (either may
// refuse), then a re-invoicing order with a zero price is offered deletion.
bool TF_DigitacaoPedidoDetalhe::FormCloseQuery() {
  // Set here as well because the window can be closed without the exit button, and
  // ValidaPedidoMinimo has to know that this is a departure.
  sair = true;
  if (pedidoDesfeito) {
    exibeMensagem = false;
    return true;
  }
  // Makes the minimum-value check count on the way out; B_SairClick had just cleared it.
  GravandoPedido = true;
  if (Num(MainTable, "FECHADO") == 1) return permiteFechar;
  ValidaPedidoMinimo();
  ValidaPedidoCompraCliente();
  TF_DigitacaoPedido* lista = Lista();
  if (!permiteFechar || !lista || lista->origem != "BO" || !Q_Item_Pedido->Active() ||
      Q_Item_Pedido->IsEmpty())
    return permiteFechar;
  // Moving through the rows would post an item still being typed, so its changes are dropped
  // before the search.
  if (EmEdicao(Q_Item_Pedido)) Q_Item_Pedido->Cancel();
  bool zerado = false;
  // Stops at the first item priced at zero or below; a Null price reads as 0 and counts too.
  for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof() && !zerado; Q_Item_Pedido->Next())
    zerado = Num(Q_Item_Pedido, "VALOR_UNITARIO") <= 0;
  if (!zerado) return permiteFechar;
  // Anything but Yes keeps the window open: permiteFechar becomes false and FormClose turns that
  // into caNone.
  if (MessageDlg(
          "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?",
          mtConfirmation, mbYesNo) != mrYes)
    return permiteFechar = false;
  const Variant pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant();
  // This deletion is committed inside the block. The Cancel that follows then drops the record's
  // pending changes, so that nothing tries to save an order that no longer exists.
  ExecutaSQL(kSqlExcluiPedidoRefaturado, {{"SEQUENCIAL_PEDIDO", pedido}});
  // The rows are gone: nothing is left to save or to ask about.
  MainTable->Cancel();
  exibeMensagem = false;
  return permiteFechar;
}

void TF_DigitacaoPedidoDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  // A check that refuses the close (with its message) keeps the window: the
  // clerk goes on typing, and nothing asks again.
  if (!FormCloseQuery()) {
    Action = caNone;
    return;
  }
  // The frame's question about saving is skipped when a check has already settled the matter;
  // Action then keeps the value it came in with.
  if (exibeMensagem) TF_DetailGrid5::FormClose(Sender, Action);
  if (Action == caNone) {
    // The clerk stays: what follows is typing again, not leaving.
    sair = GravandoPedido = false;
    return;
  }
  // Reached only once the window is sure to close.
  ValidaFecharAutomatico();
  TF_DigitacaoPedido* lista = Lista();
  // An order from the entry screen leaves its agent and client unlocked; one opened from a
  // bulletin only marks the departure.
  if (lista->origem == "CA") {
    sair = true;
    HabilitaCampoBotao(DBEdit1, b_representante, true);
    HabilitaCampoBotao(DBEdit4, B_Cliente, true);
  } else if (lista->origem == "BO") {
    sair = true;
  }
}

void TF_DigitacaoPedidoDetalhe::PageControl1Change(TObject*) {
  // Once the order is invoiced, its own observation and the note body's can no longer be typed;
  // the shipping and invoicing memos are not touched here.
  bool faturado = !MainTable->FieldByName("DATA_FATURAMENTO")->IsNull();
  memoObsPedido->SetEnabled(!faturado);
  memoObsCorpoNota->SetEnabled(!faturado);
  // The distribution grid is built when its tab is opened, not when the screen is.
  if (PageControl1->ActivePage() == tabDistribuicaoRede) MontaGridDistribuicaoRede();
}

void TF_DigitacaoPedidoDetalhe::CheckBox1Click(TObject*) {
  HabilitaDataEntrega();
  AtualizaSituacaoCredito();
}

// ---- situation --------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::atualizaSituacao() {
  // Closed first so that the query runs again with this order's number and brings the situation as
  // the database has it now.
  Q_BuscaSituacao->Close();
  Q_BuscaSituacao->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  Q_BuscaSituacao->Open();
  // The fields can be written only while the record is in edit. An order merely viewed keeps the
  // situation it was loaded with, and the colour below follows that one.
  if (EmEdicao(MainTable) && !Q_BuscaSituacao->IsEmpty()) {
    MainTable->FieldByName("SITUACAO_PED")
        ->SetValue(Q_BuscaSituacao->FieldByName("SITUACAO_PED")->AsVariant());
    MainTable->FieldByName("CONDICAO_PEDIDO")
        ->SetValue(Q_BuscaSituacao->FieldByName("CONDICAO_PEDIDO")->AsVariant());
  }
  atualizaCorSituacaoPedido();
  HabilitaControlesPedido();
}

namespace {
// Red goes in the lowest byte and blue in the highest, the order TColor uses: Rgb(30, 144, 255)
// gives 0xFF901E. Each part must lie between 0 and 255, or it would spill into its neighbour.
constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
}  // namespace

void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido() {
  struct Cor {
    const char* situacao;
    TColor cor;
  };
  static const Cor cores[] = {
      {"Pendente", Rgb(30, 144, 255)},     {"Incompleto", Rgb(255, 0, 0)},
      {"Em Expedição", Rgb(60, 179, 113)}, {"Expedido", Rgb(0, 128, 0)},
      {"Aprovado", Rgb(0, 0, 255)},        {"Cancelado", Rgb(140, 0, 140)},
      {"Faturado", Rgb(128, 128, 128)},    {"Reprovado", Rgb(255, 111, 40)}};
  std::string situacao = Txt(MainTable, "SITUACAO_PED");
  // The words must match exactly, accents and capitals included. A situation not in the table
  // leaves the previous colour in place.
  for (const Cor& c : cores)
    if (situacao == c.situacao) txtSituacaoPedido->Font.Color = c.cor;
}

int TF_DigitacaoPedidoDetalhe::QuantidadeItensPedido(double SequencialPedido) {
  return static_cast<int>(
      ValorOuZero(Valor(kSqlQuantidadeItens, {{"SEQUENCIAL_PEDIDO", Variant(SequencialPedido)}})));
}

bool TF_DigitacaoPedidoDetalhe::ValidaTabelaPreco() {
  // A database without the setting has no table floors. Any other failure
  // to read it is the item's save failing: taken as "no floors" it would
  // store the item without them.
  try {
    return ValorOuZero(ValorConfiguracao("UTILIZA_TABELA_PRECO")) == 1;
  } catch (const EDatabaseError& e) {
    // Oracle error 904 is an invalid identifier, here the setting's column that this database does
    // not have.
    if (e.OracleCode() == 904) return false;
    throw;
  }
}

double TF_DigitacaoPedidoDetalhe::Truncar(double Valor) {
  double inteiro = static_cast<double>(static_cast<long long>(Valor));
  // The small addition makes up for binary fractions: a product that comes out as 34.4999999 still
  // counts as 34.5 when its third decimal is taken below.
  double centesimos = (Valor - inteiro) * 100 + 0.0001;
  double duas = static_cast<double>(static_cast<long long>(centesimos));
  int terceiro = static_cast<int>((centesimos - duas) * 10);
  // Despite the name, positive values are rounded to cents with halves going up. 12.345 gives
  // 34.5001 hundredths, so `duas` is 34, `terceiro` is 5 and the result is 12.35; 12.344 gives a
  // third digit of 4 and stays at 12.34. For a negative value the third digit is not positive, so
  // it is simply dropped: -12.345 gives -12.34.
  return inteiro + duas / 100 + (terceiro >= 5 ? 0.01 : 0);
}

}  // namespace vorta
