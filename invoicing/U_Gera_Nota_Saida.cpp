#include "invoicing/U_Gera_Nota_Saida.h"

#include <cmath>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Gera_Nota_Saida_Produto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_Gera_Nota_Saida* F_Gera_Nota_Saida = nullptr;

namespace {

// The product's quantity on the romaneio's notes, for a pending row.
constexpr const char* kQuantidadeEmNotas =
    "NVL((SELECT SUM(I.QUANTIDADE) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_MAT.NOTA_SAIDA N\n"
    "      WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
    "        AND N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
    "        AND I.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO), 0)";

std::string SqlPendentes(bool porRomaneio) {
  std::string linhas =
      porRomaneio
          ? std::string(
                "SELECT 0 SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO,\n"
                "       SUM(IP.QUANTIDADE_EXPEDIDO) - ") +
                kQuantidadeEmNotas +
                " QUANTIDADE,\n"
                "       0 VALOR, 0 DESCONTO, PR.CODIGO_UNIDADE_MEDIDA TIPO_UNIDADE_MEDIDA,\n"
                "       PR.CODIGO_PRODUTO, PR.DESCRICAO NOME, PR.SEQUENCIAL_LINHA, "
                "PR.ESPECIE_VOLUME,\n"
                "       PR.MARCA, SUM(IP.QUANTIDADE_PESO) PESO, 0 VALOR_TOTAL\n"
                "  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR\n"
                " WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
                "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                "   AND PD.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
                " GROUP BY IP.SEQUENCIAL_PRODUTO, PR.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_PRODUTO,\n"
                "          PR.DESCRICAO, PR.SEQUENCIAL_LINHA, PR.ESPECIE_VOLUME, PR.MARCA"
          : std::string(
                "SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO,\n"
                "       IP.QUANTIDADE_EXPEDIDO - ") +
                kQuantidadeEmNotas +
                " QUANTIDADE,\n"
                "       IP.VALOR_UNITARIO VALOR, IP.DESCONTO,\n"
                "       PR.CODIGO_UNIDADE_MEDIDA TIPO_UNIDADE_MEDIDA, PR.CODIGO_PRODUTO,\n"
                "       PR.DESCRICAO NOME, PR.SEQUENCIAL_LINHA, PR.ESPECIE_VOLUME, PR.MARCA,\n"
                "       IP.QUANTIDADE_PESO PESO,\n"
                "       DECODE(IP.TIPO_UNIDADE_MEDIDA, 'U',\n"
                "              ROUND(IP.QUANTIDADE_EXPEDIDO * PR.PESO_BRUTO * IP.VALOR_UNITARIO, "
                "2),\n"
                "              ROUND(IP.QUANTIDADE_EXPEDIDO * IP.VALOR_UNITARIO, 2)) VALOR_TOTAL\n"
                "  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR\n"
                " WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
                "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                "   AND IP.SEQUENCIAL_ITEM_PEDIDO > 0\n"
                "   AND PD.SEQUENCIAL_ROMANEIO = :sequencial_romaneio";
  return "SELECT X.*, SUM(X.QUANTIDADE) OVER () TOTAL_PECAS\n  FROM (" + linhas +
         ") X\n WHERE X.QUANTIDADE <> 0\n ORDER BY X.NOME";
}

double Numero(const Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

std::string Texto(const Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

std::string NumeroTexto(double v) { return FormatFloat("0", v); }

void Coluna(TcxGridDBTableView* view, const std::string& prefixo, const char* campo,
            const char* titulo) {
  auto* c = view->CreateColumn(prefixo + campo);
  c->DataBinding.FieldName = campo;
  c->Caption = titulo;
}

void Formata(TDataSet* ds, const char* campo, const char* formato) {
  if (TField* f = ds->FindField(campo)) f->DisplayFormat = formato;
}

}  // namespace

TF_Gera_Nota_Saida::TF_Gera_Nota_Saida(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Gera Nota Fiscal";
  KeyPreview = true;
  auto botao = [this](const char* nome, const char* caption, TNotifyEvent clique) {
    return BotaoPlano(this, ToolBar1, nome, caption, std::move(clique));
  };
  b_NovaNota = botao("b_NovaNota", "&Nova Nota", [this](TObject* s) { b_NovaNotaClick(s); });
  b_Detalhes = botao("b_Detalhes", "&Detalhes", [this](TObject* s) { b_DetalhesClick(s); });

  pnlCabecalho = make<TPanel>(this, "pnlCabecalho", this);
  pnlCabecalho->Align = alTop;
  auto rotulo = [this](const char* nome, const char* caption) {
    auto* l = make<TLabel>(this, nome, pnlCabecalho);
    l->Caption = caption;
    return l;
  };
  rotulo("lblNumero", "Número");
  edtNumero = make<TEdit>(this, "edtNumero", pnlCabecalho);
  edtNumero->ReadOnly = true;
  rotulo("lblEmissao", "Emissão");
  dtEmissao = make<TcxDateEdit>(this, "dtEmissao", pnlCabecalho);
  rotulo("lblSaida", "Saída");
  dtSaida = make<TcxDateEdit>(this, "dtSaida", pnlCabecalho);
  rotulo("lblRomaneio", "Romaneio");
  edtRomaneio = make<TEdit>(this, "edtRomaneio", pnlCabecalho);
  edtRomaneio->ReadOnly = true;
  rotulo("lblClienteTitulo", "Cliente");
  edtCliente = make<TEdit>(this, "edtCliente", pnlCabecalho);
  edtCliente->OnExit = [this](TObject* s) { edtClienteExit(s); };
  b_PesquisaCliente = make<TSpeedButton>(this, "b_PesquisaCliente", pnlCabecalho);
  b_PesquisaCliente->OnClick = [this](TObject* s) { b_PesquisaClienteClick(s); };
  lblCliente = rotulo("lblCliente", "");
  rotulo("lblCategoriaTitulo", "Categoria Nota");
  edtCategoria = make<TEdit>(this, "edtCategoria", pnlCabecalho);
  edtCategoria->OnExit = [this](TObject* s) { edtCategoriaExit(s); };
  b_PesquisaCategoria = make<TSpeedButton>(this, "b_PesquisaCategoria", pnlCabecalho);
  b_PesquisaCategoria->OnClick = [this](TObject* s) { b_PesquisaCategoriaClick(s); };
  lblCategoria = rotulo("lblCategoria", "");
  cbUtilizaPauta = make<TCheckBox>(this, "cbUtilizaPauta", pnlCabecalho);
  cbUtilizaPauta->Caption = "Utiliza Pauta";
  cbUtilizaPauta->SetChecked(true);
  b_GerarNota = make<TButton>(this, "b_GerarNota", pnlCabecalho);
  b_GerarNota->Caption = "&Gerar Nota";
  b_GerarNota->Hint = "Gerar Nota [F9]";
  b_GerarNota->ShowHint = true;
  b_GerarNota->OnClick = [this](TObject* s) { b_GerarNotaClick(s); };
  rotulo("lblPesoDistribuidoTitulo", "Peso Total Distribuído");
  lblPesoDistribuido = rotulo("lblPesoDistribuido", "");

  // ---- datasets ----
  auto query = [this](const char* nome, const std::string& sql) {
    return QueryDaTela(this, nome, sql);
  };
  Q_Pedido = query("Q_Pedido",
                   "SELECT v_pedido.*,\n"
                   "       LPAD(v_pedido.codigo_cliente, 6, '0') || ' - ' || cl.razao_social "
                   "cliente,\n"
                   "       LPAD(v_pedido.codigo_representante, 6, '0') || ' - ' || "
                   "re.razao_social representante\n"
                   "  FROM vorta_ven.v_pedido v_pedido, vorta_fin.cliente cl, "
                   "vorta_fin.representante re\n"
                   " WHERE v_pedido.sequencial_romaneio = :sequencial_romaneio\n"
                   "   AND cl.codigo_cliente (+) = v_pedido.codigo_cliente\n"
                   "   AND re.codigo_representante (+) = v_pedido.codigo_representante\n"
                   " ORDER BY v_pedido.ordem_carregamento");
  DS_Pedido = make<TDataSource>(this, "DS_Pedido");
  DS_Pedido->SetDataSet(Q_Pedido);
  Q_Item_Pedido = query("Q_Item_Pedido", SqlPendentes(false));
  DS_Item_Pedido = make<TDataSource>(this, "DS_Item_Pedido");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
  Q_Item_Pedido->AfterOpen = [](TDataSet& ds) {
    Formata(&ds, "PESO", ",0.00");
    Formata(&ds, "TOTAL_PECAS", ",0.000");
    Formata(&ds, "QUANTIDADE", "0");
  };

  const char* valorItem = "(I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100)";
  Q_Item_Saida = query(
      "Q_Item_Saida",
      std::string("SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO,\n"
                  "       I.QUANTIDADE, I.VALOR_UNITARIO, I.TIPO_UNIDADE_MEDIDA, I.DESCONTO, "
                  "I.PESO,\n"
                  "       I.VALOR_UNITARIO_PAUTA, I.CODIGO_SITUACAO_TRIBUTARIA,\n"
                  "       I.CODIGO_NATUREZA_OPERACAO, P.CODIGO_PRODUTO,\n"
                  "       P.DESCRICAO DESCRICAO_PRODUTO, P.ESPECIE_VOLUME, P.MARCA,\n"
                  "       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') "
                  "DESCRICAO_TIPO_UNIDADE,\n"
                  "       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', ROUND(I.QUANTIDADE * ") +
          valorItem + ", 2),\n              ROUND(I.PESO * " + valorItem +
          ", 2)) VALOR_TOTAL,\n"
          "       SUM(I.QUANTIDADE) OVER () TOTAL_PECAS,\n"
          "       SUM(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', ROUND(I.QUANTIDADE * " +
          valorItem + ", 2),\n              ROUND(I.PESO * " + valorItem +
          ", 2))) OVER () VALOR_TOTAL_GERAL,\n"
          "       SUM(I.PESO) OVER () PESO_TOTAL_GERAL\n"
          "  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO P\n"
          " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
          "   AND I.SEQUENCIAL_NOTA_SAIDA = :nota_saida\n"
          " ORDER BY I.ID_ITEM_SAIDA_PRODUTO");
  Q_Item_Saida->CachedUpdates = true;
  UPD_Item_Saida = make<TUpdateSQL>(this, "UPD_Item_Saida");
  UPD_Item_Saida->InsertSQL.SetText(
      "insert into vorta_ven.item_saida_produto\n"
      "  (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE,\n"
      "   VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, DESCONTO, PESO, VALOR_UNITARIO_PAUTA,\n"
      "   CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO)\n"
      "values\n"
      "  (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE,\n"
      "   :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :VALOR_UNITARIO_PAUTA,\n"
      "   nvl(:CODIGO_SITUACAO_TRIBUTARIA,'040'), :CODIGO_NATUREZA_OPERACAO)");
  UPD_Item_Saida->DeleteSQL.SetText(
      "delete from vorta_ven.item_saida_produto\n"
      " where ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO");
  Q_Item_Saida->UpdateObject = UPD_Item_Saida;
  Q_Item_Saida->OnNewRecord = [this](TDataSet& ds) { Q_Item_SaidaNewRecord(ds); };
  Q_Item_Saida->BeforePost = [this](TDataSet& ds) { Q_Item_SaidaBeforePost(ds); };
  Q_Item_Saida->AfterPost = [this](TDataSet& ds) { Q_Item_SaidaAfterPost(ds); };
  Q_Item_Saida->AfterDelete = [this](TDataSet& ds) { Q_Item_SaidaAfterDelete(ds); };
  Q_Item_Saida->AfterOpen = [](TDataSet& ds) {
    Formata(&ds, "QUANTIDADE", "0");
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "PESO_TOTAL_GERAL"})
      Formata(&ds, c, ",0.00");
    Formata(&ds, "DESCONTO", ",0.000");
    Formata(&ds, "TOTAL_PECAS", "0");
  };
  DS_Item_Saida = make<TDataSource>(this, "DS_Item_Saida");
  DS_Item_Saida->SetDataSet(Q_Item_Saida);

  Q_Peso_Romaneio = query("Q_Peso_Romaneio",
                          "SELECT NVL(SUM(i.peso),0)  peso\n"
                          "  FROM vorta_ven.item_saida_produto i, vorta_mat.nota_saida n\n"
                          " WHERE i.sequencial_nota_saida = n.sequencial_nota_saida\n"
                          "   AND n.sequencial_romaneio = :sequencial_romaneio\n"
                          "   AND n.situacao NOT IN ('C', 'R')");
  Q_Parametros = query("Q_Parametros",
                       "SELECT consulta_sintegra_vazodazo, serie, especie\n"
                       "  FROM vorta_ven.parametros\n"
                       " WHERE codigo_empresa = :codigo_empresa");
  Q_Totais =
      query("Q_Totais",
            std::string("SELECT NVL(SUM(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', ROUND(I.QUANTIDADE * ") +
                valorItem + ", 2),\n       ROUND(I.PESO * " + valorItem +
                ", 2))), 0) TOTAL_PRODUTOS,\n"
                "       NVL((SELECT SUM(D.valor) FROM VORTA_MAT.Nota_Saida_Desconto D\n"
                "             WHERE D.sequencial_nota_saida = :sequencial_nota_saida), 0) "
                "TOTAL_DESCONTOS\n"
                "  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I\n"
                " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
  Q_NumeroNFe = query("Q_NumeroNFe",
                      "SELECT /*PRG #4486*/ VORTA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,'NS') "
                      "NUMERO_NOTA FROM DUAL");
  Q_CategoriaPedido =
      query("Q_CategoriaPedido",
            "SELECT c.gera_doc_sem_validade_fiscal, c.serie serie_categoria, c.especie "
            "especie_categoria\n"
            "  FROM vorta_ven.categoria_pedido c, vorta_ven.pedido p\n"
            " WHERE c.sequencial_categoria_pedido = p.sequencial_categoria_pedido\n"
            "   AND p.sequencial_romaneio = :sequencial_romaneio");
  Q_Produto = query("Q_Produto", "");
  Q_Pauta = query("Q_Pauta",
                  "SELECT I.preco\n"
                  "  FROM vorta_ven.item_preco I, vorta_ven.tabela_preco T, vorta_ven.produto P\n"
                  " WHERE T.sequencial_tabela_preco = I.sequencial_tabela_preco\n"
                  "   AND P.sequencial_produto = I.sequencial_produto\n"
                  "   AND T.sequencial_tabela_preco = :tabela_pauta\n"
                  "   AND P.codigo_produto = :codigo_produto");

  // ---- grids ----
  grdPendentes = make<TcxGrid>(this, "grdPendentes", this);
  grdPendentesDBTableView1 = make<TcxGridDBTableView>(this, "grdPendentesDBTableView1");
  grdPendentesDBTableView1->DataController.SetDataSource(DS_Item_Pedido);
  grdPendentesDBTableView1->OptionsData.Editing = false;
  grdPendentes->AddLevel(grdPendentesDBTableView1);
  const std::string pendentes = "grdPendentesDBTableView1";
  Coluna(grdPendentesDBTableView1, pendentes, "CODIGO_PRODUTO", "Produto");
  Coluna(grdPendentesDBTableView1, pendentes, "NOME", "Descrição");
  Coluna(grdPendentesDBTableView1, pendentes, "TIPO_UNIDADE_MEDIDA", "Unidade");
  Coluna(grdPendentesDBTableView1, pendentes, "QUANTIDADE", "Quantidade");
  Coluna(grdPendentesDBTableView1, pendentes, "PESO", "Peso");

  b_Adiciona = make<TButton>(this, "b_Adiciona", this);
  b_Adiciona->Caption = "&Adiciona";
  b_Adiciona->OnClick = [this](TObject* s) { b_AdicionaClick(s); };
  b_Remove = make<TButton>(this, "b_Remove", this);
  b_Remove->Caption = "&Remove";
  b_Remove->OnClick = [this](TObject* s) { b_RemoveClick(s); };

  grdItens = make<TcxGrid>(this, "grdItens", this);
  grdItensDBTableView1 = make<TcxGridDBTableView>(this, "grdItensDBTableView1");
  grdItensDBTableView1->DataController.SetDataSource(DS_Item_Saida);
  grdItensDBTableView1->OptionsData.Editing = false;
  grdItens->AddLevel(grdItensDBTableView1);
  const std::string itens = "grdItensDBTableView1";
  Coluna(grdItensDBTableView1, itens, "CODIGO_PRODUTO", "Produto");
  Coluna(grdItensDBTableView1, itens, "DESCRICAO_PRODUTO", "Descrição");
  Coluna(grdItensDBTableView1, itens, "DESCRICAO_TIPO_UNIDADE", "Unidade");
  Coluna(grdItensDBTableView1, itens, "QUANTIDADE", "Quantidade");
  Coluna(grdItensDBTableView1, itens, "PESO", "Peso");
  Coluna(grdItensDBTableView1, itens, "VALOR_UNITARIO", "Valor Unitário");
  Coluna(grdItensDBTableView1, itens, "DESCONTO", "Desc (%)");
  Coluna(grdItensDBTableView1, itens, "VALOR_TOTAL", "Valor Total");

  rotulo("lblTotalPecasTitulo", "Total Peças");
  lblTotalPecas = rotulo("lblTotalPecas", "");
  rotulo("lblTotalQuilosTitulo", "Total Quilos");
  lblTotalQuilos = rotulo("lblTotalQuilos", "");
}

TF_Gera_Nota_Saida::~TF_Gera_Nota_Saida() {
  if (F_Gera_Nota_Saida == this) F_Gera_Nota_Saida = nullptr;
}

Variant TF_Gera_Nota_Saida::Romaneio(const char* campo) const {
  TQuery* q = F_Faturamento ? F_Faturamento->Q_Romaneio : nullptr;
  if (!q || !q->Active() || q->IsEmpty()) throw Exception("Tela de faturamento não está aberta.");
  return q->FieldByName(campo)->Value();
}

TDateTime TF_Gera_Nota_Saida::DataDoEdit(TcxDateEdit* edit) const {
  TDateTime d;
  if (!TryStrToDate(edit->Text(), d)) return TDateTime();
  return TDateTime(std::floor(d.Value));
}

double TF_Gera_Nota_Saida::QuantidadeEmNotas(const Variant& produto) const {
  auto q = AbreQuery(
      "SELECT NVL(SUM(I.QUANTIDADE), 0) QUANTIDADE\n"
      "  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_MAT.NOTA_SAIDA N\n"
      " WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO",
      {{"SEQUENCIAL_ROMANEIO", Romaneio("SEQUENCIAL_ROMANEIO")}, {"SEQUENCIAL_PRODUTO", produto}});
  return q->FieldByName("QUANTIDADE")->AsFloat();
}

// ---- opening --------------------------------------------------------------------

void TF_Gera_Nota_Saida::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  auto nfe = AbreQuery(
      "SELECT /*PRG#4492*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE\n"
      "  FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"CODIGO_EMPRESA", EmpresaAtual()}});
  utiliza_nfe = nfe->IsEmpty() ? 0 : static_cast<int>(Numero(nfe->Fields(0)->Value()));
  tipo_ambiente = nfe->IsEmpty() ? 0 : static_cast<int>(Numero(nfe->Fields(1)->Value()));

  const Variant romaneio = Romaneio("SEQUENCIAL_ROMANEIO");
  edtRomaneio->SetText(NumeroTexto(Numero(romaneio)));
  Q_Pedido->Close();
  Q_Pedido->ParamByName("sequencial_romaneio").SetValue(romaneio);
  Q_Pedido->Open();
  geraNotaHabilitado_ = !Q_Pedido->IsEmpty();
  b_GerarNota->SetEnabled(geraNotaHabilitado_);

  if (Texto(Romaneio("DISTRIBUIR")) == "C") {
    cbUtilizaPauta->SetChecked(true);
    cbUtilizaPauta->SetEnabled(false);
    LimpaClausulaIn(0);
    // An order without an agent adds no one to the customer search.
    for (Q_Pedido->First(); !Q_Pedido->Eof(); Q_Pedido->Next()) {
      const Variant agente = Q_Pedido->FieldByName("codigo_representante")->Value();
      if (!agente.IsNull()) InsereClausulaIn(0, agente);
    }
    Q_Pedido->Last();
  }

  nota_saida = 0;
  peso_bruto = 0;
  peso_liquido = 0;
  const std::string data = DateToStr(F_Faturamento->DataFaturamento());
  dtEmissao->SetText(data);
  dtSaida->SetText(data);
  b_Adiciona->SetEnabled(false);
  b_Remove->SetEnabled(false);
  b_NovaNota->SetEnabled(false);

  if (!Q_Pedido->IsEmpty()) {
    edtCliente->SetText(Texto(Q_Pedido->FieldByName("codigo_cliente")->Value()) == ""
                            ? ""
                            : NumeroTexto(Q_Pedido->FieldByName("codigo_cliente")->AsFloat()));
    MostraCliente();
    const Variant categoria = Q_Pedido->FieldByName("sequencial_categoria_pedido")->Value();
    edtCategoria->SetText(categoria.IsNull() ? "" : NumeroTexto(categoria.AsFloat()));
    MostraCategoria();
  }

  if (edtCliente->CanFocus()) edtCliente->SetFocus();
  AtivaQuery();
  Q_Peso_Romaneio->Close();
  Q_Peso_Romaneio->ParamByName("sequencial_romaneio").SetValue(romaneio);
  Q_Peso_Romaneio->Open();
  lblPesoDistribuido->Caption =
      FormatFloat(",0.00", Q_Peso_Romaneio->FieldByName("peso")->AsFloat());
}

void TF_Gera_Nota_Saida::MostraCliente() {
  const std::string codigo = Trim(edtCliente->Text());
  if (codigo.empty() || codigo == "0") return;
  Variant fantasia = BuscaValorCampo("VORTA_VEN.ENTIDADE", "FANTASIA", "CODIGO_ENTIDADE",
                                     Variant(StrToFloatDef(codigo, 0)));
  lblCliente->Caption = Texto(fantasia);
}

void TF_Gera_Nota_Saida::MostraCategoria() {
  const std::string codigo = Trim(edtCategoria->Text());
  if (codigo.empty()) {
    lblCategoria->Caption = "";
    return;
  }
  Variant descricao =
      BuscaValorCampo("VORTA_VEN.Categoria_Pedido", "Descricao", "SEQUENCIAL_CATEGORIA_PEDIDO",
                      Variant(StrToFloatDef(codigo, 0)));
  lblCategoria->Caption = Texto(descricao);
}

void TF_Gera_Nota_Saida::edtClienteExit(TObject*) { MostraCliente(); }
void TF_Gera_Nota_Saida::edtCategoriaExit(TObject*) { MostraCategoria(); }

void TF_Gera_Nota_Saida::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_Single_Form::FormKeyDown(Sender, Key, Shift);
  if (Key == VK_F9 && b_GerarNota->Enabled()) {
    Key = 0;
    b_GerarNota->Click();
  } else if (Key == VK_F3 && ActiveControl() == edtCliente) {
    Key = 0;
    b_PesquisaCliente->Click();
  } else if (Key == VK_F3 && ActiveControl() == edtCategoria) {
    Key = 0;
    b_PesquisaCategoria->Click();
  }
}

void TF_Gera_Nota_Saida::b_PesquisaClienteClick(TObject*) {
  // The agents come from the romaneio's orders, never from what is typed.
  std::string agentes;
  if (Texto(Romaneio("DISTRIBUIR")) == "C")
    agentes = "SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0";
  else
    agentes = NumeroTexto(
        Q_Pedido->IsEmpty() ? 0 : Q_Pedido->FieldByName("codigo_representante")->AsFloat());
  Owned<TF_PesquisaGlobal2> pesquisa = Create<TF_PesquisaGlobal2>();
  Variant codigo = pesquisa->Open(
      "SELECT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME \"Razão Social\",\n"
      "       E.CPF_CNPJ \"CNPJ\"\n"
      "  FROM VORTA_VEN.ENTIDADE E\n"
      " WHERE EXISTS (SELECT 1 FROM VORTA_FIN.CLIENTE C, VORTA_FIN.CLIENTE_REPRESENTANTE CR\n"
      "                WHERE C.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "                  AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
      "                  AND CR.CODIGO_REPRESENTANTE IN (" +
          agentes +
          "))\n"
          " ORDER BY E.FANTASIA",
      1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  edtCliente->SetText(NumeroTexto(codigo.AsFloat()));
  edtClienteExit(edtCliente);
}

void TF_Gera_Nota_Saida::b_PesquisaCategoriaClick(TObject*) {
  Owned<TF_PesquisaGlobal2> pesquisa = Create<TF_PesquisaGlobal2>();
  Variant codigo = pesquisa->Open(
      "SELECT descricao \"Descrição\", sequencial_categoria_pedido \"Código\"\n"
      "  FROM VORTA_VEN.categoria_pedido",
      2, pgWordSearch, 1, 1);
  if (codigo.IsNull()) return;
  edtCategoria->SetText(NumeroTexto(codigo.AsFloat()));
  edtCategoriaExit(edtCategoria);
}

// ---- pending products and the note's items --------------------------------------

void TF_Gera_Nota_Saida::AtivaQuery() {
  Variant produto;
  if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty())
    produto = Q_Item_Pedido->FieldByName("SEQUENCIAL_PRODUTO")->Value();
  Q_Item_Pedido->Close();
  Q_Item_Pedido->SQL.SetText(SqlPendentes(Texto(Romaneio("DISTRIBUIR")) == "C"));
  Q_Item_Pedido->ParamByName("sequencial_romaneio").SetValue(Romaneio("SEQUENCIAL_ROMANEIO"));
  Q_Item_Pedido->Open();
  if (!produto.IsNull()) Q_Item_Pedido->Locate("SEQUENCIAL_PRODUTO", produto);

  Q_Item_Saida->Close();
  Q_Item_Saida->ParamByName("nota_saida").SetAsFloat(nota_saida);
  Q_Item_Saida->Open();
  b_NovaNota->SetEnabled(!Q_Item_Saida->IsEmpty());
  const bool vazio = Q_Item_Saida->IsEmpty();
  lblTotalPecas->Caption =
      vazio ? "" : FormatFloat("0", Q_Item_Saida->FieldByName("TOTAL_PECAS")->AsFloat());
  lblTotalQuilos->Caption =
      vazio ? "" : FormatFloat(",0.00", Q_Item_Saida->FieldByName("PESO_TOTAL_GERAL")->AsFloat());
}

void TF_Gera_Nota_Saida::Atualiza_Totais() {
  Q_Totais->Close();
  Q_Totais->ParamByName("sequencial_nota_saida").SetAsFloat(nota_saida);
  Q_Totais->Open();
  const double produtos = Q_Totais->FieldByName("TOTAL_PRODUTOS")->AsFloat();
  const double descontos = Q_Totais->FieldByName("TOTAL_DESCONTOS")->AsFloat();
  const double frete =
      Q_Pedido->IsEmpty() ? 0 : Numero(Q_Pedido->FieldByName("valor_frete")->Value());
  auto q = NovaQuery({" update vorta_mat.nota_saida ",
                      "    set valor_total = :valor_total, total_produtos = :total_produtos",
                      "  where sequencial_nota_saida = :sequencial_nota_saida"});
  q->ParamByName("valor_total").SetAsFloat(produtos - descontos + frete);
  q->ParamByName("total_produtos").SetAsFloat(produtos);
  q->ParamByName("sequencial_nota_saida").SetAsFloat(nota_saida);
  q->ExecSQL();
}

void TF_Gera_Nota_Saida::Atualiza_Pesos() {
  auto q = NovaQuery({" update vorta_mat.nota_saida ",
                      "    set peso_liquido = :peso_liquido, peso_bruto = :peso_bruto",
                      "  where sequencial_nota_saida = :sequencial_nota_saida"});
  q->ParamByName("peso_liquido").SetAsFloat(peso_liquido);
  q->ParamByName("peso_bruto").SetAsFloat(peso_bruto);
  q->ParamByName("sequencial_nota_saida").SetAsFloat(nota_saida);
  q->ExecSQL();
}

void TF_Gera_Nota_Saida::Tributacao(double nota) {
  auto q = NovaQuery({"BEGIN VORTA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(:sequencial_nota_saida); END;"});
  q->ParamByName("sequencial_nota_saida").SetAsFloat(nota);
  q->ExecSQL();
}

// ---- generating a note ----------------------------------------------------------

void TF_Gera_Nota_Saida::NumeroNovaNota(double empresa, std::string& especie, std::string& serie) {
  auto maior = AbreQuery(
      "SELECT nvl(MAX(nota_saida),0) + 200 nota_saida FROM vorta_mat.nota_saida\n"
      " WHERE codigo_empresa = :codigo_empresa AND especie = 'NF'",
      {{"codigo_empresa", Variant(empresa)}});
  edtNumero->SetText(NumeroTexto(maior->FieldByName("nota_saida")->AsFloat()));

  Variant controla = ValorConfiguracao("controla_formulario");
  especie = "NF";
  serie = Numero(controla) == 0 ? "U" : "-";
  if (utiliza_nfe != 1 || tipo_ambiente != 1) return;

  Q_CategoriaPedido->Close();
  Q_CategoriaPedido->ParamByName("sequencial_romaneio").SetValue(Romaneio("SEQUENCIAL_ROMANEIO"));
  Q_CategoriaPedido->Open();
  const bool semValidade =
      !Q_CategoriaPedido->IsEmpty() &&
      Numero(Q_CategoriaPedido->FieldByName("gera_doc_sem_validade_fiscal")->Value()) == 1;
  if (!semValidade) {
    Q_NumeroNFe->Close();
    Q_NumeroNFe->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_NumeroNFe->Open();
    edtNumero->SetText(NumeroTexto(Q_NumeroNFe->FieldByName("NUMERO_NOTA")->AsFloat()));
    especie = Texto(Q_Parametros->FieldByName("especie")->Value());
    serie = Texto(Q_Parametros->FieldByName("serie")->Value());
  } else {
    especie = Texto(Q_CategoriaPedido->FieldByName("especie_categoria")->Value());
    serie = Texto(Q_CategoriaPedido->FieldByName("serie_categoria")->Value());
    auto ultimo = AbreQuery(
        "SELECT nvl(MAX(nota_saida),0) + 1 nota_saida FROM vorta_mat.nota_saida\n"
        " WHERE codigo_empresa = :codigo_empresa AND especie = :especie AND serie = :serie",
        {{"codigo_empresa", Variant(empresa)},
         {"especie", Variant(especie)},
         {"serie", Variant(serie)}});
    edtNumero->SetText(NumeroTexto(ultimo->FieldByName("nota_saida")->AsFloat()));
  }
}

void TF_Gera_Nota_Saida::b_GerarNotaClick(TObject*) {
  const std::string cliente = Trim(edtCliente->Text());
  const std::string categoria = Trim(edtCategoria->Text());
  if (cliente.empty() || categoria.empty()) {
    if (edtCliente->CanFocus()) edtCliente->SetFocus();
    MessageDlg("É necessário digitar os parâmetros corretamente! ", mtError, {mbOK}, 0);
    Abort();
  }
  const Variant codigoCliente(StrToFloatDef(cliente, 0));

  auto bloqueio = AbreQuery(
      "SELECT H.TIPO FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
      " WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "   AND H.DATA = (SELECT MAX(X.DATA) FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE X\n"
      "                  WHERE X.CODIGO_CLIENTE = H.CODIGO_CLIENTE)\n"
      " ORDER BY H.ID_HISTORICO_BLOQUEIO DESC",
      {{"CODIGO_CLIENTE", codigoCliente}});
  if (!bloqueio->IsEmpty() && bloqueio->FieldByName("TIPO")->AsString() == "B") {
    MessageDlg("Não é possível realizar esta operação com um Cliente Bloqueado!", mtError, {mbOK},
               0);
    Abort();
  }

  const double empresa = Numero(Romaneio("CODIGO_EMPRESA"));
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa")
      .SetValue(F_Faturamento->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
  Q_Parametros->Open();
  if (!Q_Parametros->IsEmpty() &&
      Numero(Q_Parametros->FieldByName("consulta_sintegra_vazodazo")->Value()) == 1) {
    const double pedido =
        Q_Pedido->IsEmpty() ? 0 : Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    auto anexos = AbreQuery(
        "SELECT OBSERVACAO FROM VORTA_FIN.ANEXO_CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE",
        {{"CODIGO_CLIENTE", codigoCliente}});
    bool consultado = false;
    for (anexos->First(); !anexos->Eof() && !consultado; anexos->Next()) {
      const std::string numero = Trim(Copy(anexos->FieldByName("OBSERVACAO")->AsString(), 39, 8));
      consultado = !numero.empty() && StrToFloatDef(numero, -1) == pedido;
    }
    if (!consultado) {
      MessageDlg("Cliente sem consulta no Sintegra para este Pedido!", mtError, {mbOK}, 0);
      Abort();
    }
  }

  const TDateTime emissao = DataDoEdit(dtEmissao);
  auto mesmoDia = AbreQuery(
      "SELECT 1 FROM vorta_mat.nota_saida\n"
      " WHERE codigo_cliente = :codigo_cliente AND data_emissao = :data_emissao",
      {{"codigo_cliente", codigoCliente}, {"data_emissao", Variant(emissao)}});
  if (!mesmoDia->IsEmpty() &&
      MessageDlg("Já existe Nota para o cliente nesta data! Deseja continuar?", mtConfirmation,
                 mbYesNo, 0) != mrYes)
    Abort();

  std::string especie, serie;
  NumeroNovaNota(empresa, especie, serie);

  const double sequencial = ProximoSequencial("vorta_mat.sq_nota_saida");
  auto insere = NovaQuery(
      {"BEGIN", "  INSERT INTO VORTA_MAT.NOTA_SAIDA",
       "    (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ESPECIE, SERIE,",
       "     DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, QUANTIDADE_VOLUMES,",
       "     ESPECIE_VOLUMES, MARCA, SITUACAO, SEQUENCIAL_ROMANEIO, PESO_BRUTO, PESO_LIQUIDO,",
       "     CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE,",
       "     SEQUENCIAL_CATEGORIA_PEDIDO)", "  VALUES",
       "    (:SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA, :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, :ESPECIE,",
       "     :SERIE, TRUNC(:DATA_SAIDA), TRUNC(:DATA_EMISSAO), 0, 0, 0, :ESPECIE_VOLUMES, :MARCA,",
       "     'G', :SEQUENCIAL_ROMANEIO, 0, 0, :CODIGO_CLIENTE, :SEQUENCIAL_TRANSPORTADORA, 'C', 0,",
       "     :SEQUENCIAL_CATEGORIA_PEDIDO);", "  COMMIT;", "END;"});
  const bool pendentes = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
  insere->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(sequencial);
  insere->ParamByName("NOTA_SAIDA").SetAsFloat(StrToFloatDef(edtNumero->Text(), 0));
  insere->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(Q_Pedido->IsEmpty() ? Variant()
                                    : Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  insere->ParamByName("CODIGO_EMPRESA").SetValue(Romaneio("CODIGO_EMPRESA"));
  insere->ParamByName("ESPECIE").SetValue(Variant(especie));
  insere->ParamByName("SERIE").SetValue(Variant(serie));
  insere->ParamByName("DATA_SAIDA").SetValue(Variant(DataDoEdit(dtSaida)));
  insere->ParamByName("DATA_EMISSAO").SetValue(Variant(emissao));
  insere->ParamByName("ESPECIE_VOLUMES")
      .SetValue(pendentes ? Q_Item_Pedido->FieldByName("especie_volume")->Value() : Variant());
  insere->ParamByName("MARCA").SetValue(pendentes ? Q_Item_Pedido->FieldByName("marca")->Value()
                                                  : Variant());
  insere->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Romaneio("SEQUENCIAL_ROMANEIO"));
  insere->ParamByName("CODIGO_CLIENTE").SetValue(codigoCliente);
  insere->ParamByName("SEQUENCIAL_TRANSPORTADORA").SetValue(Romaneio("SEQUENCIAL_TRANSPORTADORA"));
  insere->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(Variant(StrToFloatDef(categoria, 0)));
  insere->ExecSQL();
  nota_saida = sequencial;

  if (pendentes) Q_Item_Pedido->First();
  b_Adiciona->SetEnabled(true);
  b_Remove->SetEnabled(true);
  b_GerarNota->SetEnabled(false);
  // A note is generated with its first item or not at all: a header whose
  // item was refused, failed or abandoned would stay as an empty note.
  try {
    b_Adiciona->Click();
  } catch (...) {
    DescartaNotaSemItens();
    throw;
  }
  DescartaNotaSemItens();
}

// A note of the screen without items, and its removal.
constexpr const char* kItensDaNota = R"sql(
SELECT COUNT(*) ITENS
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";
constexpr const char* kApagaNotaSemItens = R"sql(
BEGIN
  DELETE VORTA_MAT.NOTA_SAIDA N
   WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
     AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I
                      WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA);
  COMMIT;
END;
)sql";

void TF_Gera_Nota_Saida::DescartaNotaSemItens() {
  if (nota_saida == 0) return;
  const Variant nota(nota_saida);
  auto itens = AbreQuery(kItensDaNota, {{"SEQUENCIAL_NOTA_SAIDA", nota}});
  if (itens->FieldByName("ITENS")->AsFloat() > 0) return;
  auto apaga = NovaQuery({kApagaNotaSemItens});
  apaga->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota);
  apaga->ExecSQL();
  nota_saida = 0;
  peso_liquido = 0;
  peso_bruto = 0;
  edtNumero->SetText("");
  AtivaQuery();
  b_Adiciona->SetEnabled(false);
  b_Remove->SetEnabled(false);
  b_GerarNota->SetEnabled(!Q_Pedido->IsEmpty());
}

void TF_Gera_Nota_Saida::b_NovaNotaClick(TObject*) {
  Tributacao(nota_saida);
  peso_liquido = 0;
  peso_bruto = 0;
  const std::string data = DateToStr(F_Faturamento->DataFaturamento());
  dtEmissao->SetText(data);
  dtSaida->SetText(data);
  edtCliente->SetText("");
  lblCliente->Caption = "";
  const Variant categoria = Q_Pedido->IsEmpty()
                                ? Variant()
                                : Q_Pedido->FieldByName("sequencial_categoria_pedido")->Value();
  edtCategoria->SetText(categoria.IsNull() ? "" : NumeroTexto(categoria.AsFloat()));
  MostraCategoria();
  Q_Item_Saida->Close();
  b_Adiciona->SetEnabled(false);
  b_Remove->SetEnabled(false);
  b_NovaNota->SetEnabled(false);
  if (edtCliente->CanFocus()) edtCliente->SetFocus();
  b_GerarNota->SetEnabled(!Q_Pedido->IsEmpty());
}

void TF_Gera_Nota_Saida::b_DetalhesClick(TObject*) {
  F_Faturamento->distribuido = true;
  Tributacao(nota_saida);
  Owned<TF_Nota_Faturada> notas = Create<TF_Nota_Faturada>();
  TF_Nota_Faturada* anterior = F_Nota_Faturada;
  F_Nota_Faturada = notas.get();
  try {
    notas->ShowModal();
  } catch (...) {
    F_Nota_Faturada = anterior;
    throw;
  }
  F_Nota_Faturada = anterior;
  AtivaQuery();
}

// ---- items ----------------------------------------------------------------------

void TF_Gera_Nota_Saida::b_AdicionaClick(TObject*) {
  // The note's totals follow whatever the detail managed to save.
  try {
    Owned<TF_Gera_Nota_Saida_Produto> detalhe = Create<TF_Gera_Nota_Saida_Produto>();
    F_Gera_Nota_Saida_Produto = detalhe.get();
    detalhe->NovoRegistro(Q_Item_Saida);
  } catch (...) {
    Atualiza_Totais();
    Atualiza_Pesos();
    AtivaQuery();
    throw;
  }
  Atualiza_Totais();
  Atualiza_Pesos();
  AtivaQuery();
  ReabreDataSet(Q_Peso_Romaneio);
  lblPesoDistribuido->Caption =
      FormatFloat(",0.00", Q_Peso_Romaneio->FieldByName("peso")->AsFloat());
}

void TF_Gera_Nota_Saida::b_RemoveClick(TObject*) {
  if (!Q_Item_Saida->Active() || Q_Item_Saida->IsEmpty()) return;
  item_saida = Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat();
  try {
    Owned<TF_Gera_Nota_Saida_Produto> detalhe = Create<TF_Gera_Nota_Saida_Produto>();
    F_Gera_Nota_Saida_Produto = detalhe.get();
    detalhe->ExcluiRegistro(Q_Item_Saida);
  } catch (...) {
    AtivaQuery();
    throw;
  }
  AtivaQuery();
}

void TF_Gera_Nota_Saida::Q_Item_SaidaNewRecord(TDataSet& DataSet) {
  DataSet.FieldByName("id_item_saida_produto")
      ->SetAsFloat(ProximoSequencial("vorta_ven.sq_item_saida_produto"));
  DataSet.FieldByName("sequencial_nota_saida")->SetAsFloat(nota_saida);
  DataSet.FieldByName("valor_unitario")->SetAsFloat(0);
  DataSet.FieldByName("quantidade")->SetAsFloat(0);
  DataSet.FieldByName("desconto")->SetAsFloat(0);
}

void TF_Gera_Nota_Saida::Valor_Total() {
  TDataSet& ds = *Q_Item_Saida;
  const double base = ds.FieldByName("tipo_unidade_medida")->AsString() != "U"
                          ? Numero(ds.FieldByName("PESO")->Value())
                          : Numero(ds.FieldByName("QUANTIDADE")->Value());
  ds.FieldByName("VALOR_TOTAL")
      ->SetAsFloat(Arredonda(2, Numero(ds.FieldByName("VALOR_UNITARIO")->Value()) * base));
}

bool TF_Gera_Nota_Saida::CarregaProduto() {
  TDataSet& item = *Q_Item_Saida;
  const Variant codigo = item.FieldByName("CODIGO_PRODUTO")->Value();
  const Variant tabela = ValorConfiguracao("tabela_pauta");
  Q_Pauta->Close();
  Q_Pauta->ParamByName("tabela_pauta").SetValue(tabela);
  Q_Pauta->ParamByName("codigo_produto").SetValue(codigo);
  Q_Pauta->Open();

  const bool porRomaneio = Texto(Romaneio("DISTRIBUIR")) == "C";
  Q_Produto->Close();
  if (!porRomaneio)
    Q_Produto->SQL.SetText(
        "SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO, IP.QUANTIDADE_FATURAR "
        "QUANTIDADE,\n"
        "       IP.VALOR_UNITARIO VALOR, IP.DESCONTO, PR.CODIGO_UNIDADE_MEDIDA,\n"
        "       PR.DESCRICAO NOME, PR.ESPECIE_VOLUME, PR.MARCA, SUM(L.PESO) PESO\n"
        "  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR,\n"
        "       VORTA_VEN.ITEM_PEDIDO_LOTE L\n"
        " WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
        "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
        "   AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
        "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
        " GROUP BY IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO, IP.QUANTIDADE_FATURAR,\n"
        "          IP.VALOR_UNITARIO, IP.DESCONTO, PR.CODIGO_UNIDADE_MEDIDA, PR.DESCRICAO,\n"
        "          PR.ESPECIE_VOLUME, PR.MARCA\n"
        " ORDER BY PR.DESCRICAO");
  else
    Q_Produto->SQL.SetText(
        "SELECT X.* FROM (\n"
        "SELECT 0 SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO,\n"
        "       SUM(IP.QUANTIDADE_EXPEDIDO) QUANTIDADE, 0 VALOR, 0 DESCONTO,\n"
        "       PR.CODIGO_UNIDADE_MEDIDA, PR.DESCRICAO NOME, PR.ESPECIE_VOLUME, PR.MARCA,\n"
        "       SUM(IP.QUANTIDADE_PESO) PESO\n"
        "  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR\n"
        " WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
        "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
        "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
        " GROUP BY IP.SEQUENCIAL_PRODUTO, PR.CODIGO_UNIDADE_MEDIDA, PR.DESCRICAO,\n"
        "          PR.ESPECIE_VOLUME, PR.MARCA) X\n"
        " WHERE X.QUANTIDADE <> 0");
  Q_Produto->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Romaneio("SEQUENCIAL_ROMANEIO"));
  Q_Produto->ParamByName("CODIGO_PRODUTO").SetValue(codigo);
  Q_Produto->Open();
  if (Q_Produto->IsEmpty()) return false;

  const Variant produto = Q_Produto->FieldByName("SEQUENCIAL_PRODUTO")->Value();
  const double emNotas = QuantidadeEmNotas(produto);
  item.FieldByName("DESCRICAO_PRODUTO")->SetValue(Q_Produto->FieldByName("NOME")->Value());
  item.FieldByName("sequencial_produto")->SetValue(produto);
  item.FieldByName("tipo_unidade_medida")
      ->SetAsString(Q_Produto->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG" ? "P"
                                                                                        : "U");
  item.FieldByName("quantidade")
      ->SetAsFloat(Numero(Q_Produto->FieldByName("QUANTIDADE")->Value()) - emNotas);
  const bool pauta = cbUtilizaPauta->Checked() && Numero(tabela) != 0 && !Q_Pauta->IsEmpty();
  item.FieldByName("valor_unitario")
      ->SetValue(pauta ? Q_Pauta->FieldByName("preco")->Value()
                       : Q_Produto->FieldByName("VALOR")->Value());
  item.FieldByName("desconto")->SetValue(Q_Produto->FieldByName("DESCONTO")->Value());
  Valor_Total();
  return true;
}

void TF_Gera_Nota_Saida::SelecionaLotes(const char* filtro, const Variant& chave, double limite,
                                        double& bruto, double& embalagem) {
  auto lotes =
      AbreQuery(std::string("SELECT L.ID_ITEM_PEDIDO_LOTE, L.PESO, L.PESO_EMBALAGEM\n"
                            "  FROM VORTA_VEN.ITEM_PEDIDO_LOTE L\n"
                            " WHERE L.DISTRIBUIDO = 0\n"
                            "   AND L.ID_ITEM_SAIDA_PRODUTO IS NULL\n"
                            "   AND ") +
                    filtro + "\n ORDER BY L.ID_ITEM_PEDIDO_LOTE",
                {{"CHAVE", chave}, {"SEQUENCIAL_ROMANEIO", Romaneio("SEQUENCIAL_ROMANEIO")}});
  LotesSelecionados.clear();
  for (lotes->First(); !lotes->Eof() && LotesSelecionados.size() < limite; lotes->Next()) {
    LotesSelecionados.push_back(lotes->FieldByName("ID_ITEM_PEDIDO_LOTE")->AsFloat());
    bruto += Numero(lotes->FieldByName("PESO")->Value());
    embalagem += Numero(lotes->FieldByName("PESO_EMBALAGEM")->Value());
  }
}

void TF_Gera_Nota_Saida::Q_Item_SaidaBeforePost(TDataSet& DataSet) {
  constexpr const char* kDoItem =
      "L.SEQUENCIAL_ITEM_PEDIDO = :CHAVE AND :SEQUENCIAL_ROMANEIO IS "
      "NOT NULL";
  constexpr const char* kDoRomaneio =
      "L.SEQUENCIAL_PRODUTO = :CHAVE AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP,\n"
      "       VORTA_VEN.PEDIDO PD WHERE IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
      "   AND PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)";
  const Variant produto = DataSet.FieldByName("sequencial_produto")->Value();
  const double quantidade = Numero(DataSet.FieldByName("quantidade")->Value());
  double bruto = 0, embalagem = 0;
  LotesSelecionados.clear();

  auto componentes = AbreQuery(
      "SELECT C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE\n"
      "  FROM VORTA_VEN.COMPOSICAO C, VORTA_VEN.PRODUTO P\n"
      " WHERE P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
      "   AND P.ROMANEIO_COMPOSICAO = 1\n"
      "   AND C.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO",
      {{"SEQUENCIAL_PRODUTO", produto}});
  if (!componentes->IsEmpty()) {
    for (componentes->First(); !componentes->Eof(); componentes->Next())
      SelecionaLotes(kDoRomaneio, componentes->FieldByName("SEQUENCIAL_PRODUTO_FILHO")->Value(),
                     quantidade * Numero(componentes->FieldByName("QUANTIDADE")->Value()), bruto,
                     embalagem);
  } else {
    const bool porRomaneio = Texto(Romaneio("DISTRIBUIR")) == "C";
    if (porRomaneio || !Q_Produto->Active() || Q_Produto->IsEmpty())
      SelecionaLotes(kDoRomaneio, produto, quantidade, bruto, embalagem);
    else
      SelecionaLotes(kDoItem, Q_Produto->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value(), quantidade,
                     bruto, embalagem);
    if (bruto == 0) {
      auto substitutos = AbreQuery(
          "SELECT PRODUTO_SUBSTITUIDO FROM VORTA_VEN.GRUPO_PRODUTO\n"
          " WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO",
          {{"SEQUENCIAL_PRODUTO", produto}});
      for (substitutos->First(); !substitutos->Eof(); substitutos->Next())
        SelecionaLotes(kDoRomaneio, substitutos->FieldByName("PRODUTO_SUBSTITUIDO")->Value(),
                       quantidade, bruto, embalagem);
    }
  }
  DataSet.FieldByName("PESO")->SetAsFloat(bruto - embalagem);
  peso_liquido += bruto - embalagem;
  peso_bruto += bruto;
  Valor_Total();

  const double disponivel = Q_Produto->Active() && !Q_Produto->IsEmpty()
                                ? Numero(Q_Produto->FieldByName("QUANTIDADE")->Value())
                                : 0;
  const double emNotas = QuantidadeEmNotas(produto);
  if (quantidade + emNotas > disponivel) {
    MessageDlg("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é " +
                   FormatFloat("0.##", disponivel - emNotas),
               mtInformation, {mbOK}, 0);
    Abort();
  }

  auto pauta = AbreQuery(
      "SELECT I.preco FROM vorta_ven.item_preco I, vorta.config_vorta C\n"
      " WHERE I.sequencial_tabela_preco = C.tabela_pauta\n"
      "   AND I.sequencial_produto = :sequencial_produto\n"
      "   AND I.preco > 0",
      {{"sequencial_produto", produto}});
  if (pauta->IsEmpty())
    DataSet.FieldByName("valor_unitario_pauta")->SetAsFloat(0);
  else if (DataSet.FieldByName("valor_unitario_pauta")->IsNull())
    DataSet.FieldByName("valor_unitario_pauta")->SetValue(pauta->FieldByName("preco")->Value());

  auto icms = AbreQuery(
      "SELECT IG.codigo_situacao_tributaria, IG.codigo_natureza_operacao\n"
      "  FROM vorta_ven.item_grupo_icms IG, vorta_ven.produto P\n"
      " WHERE P.sequencial_produto = :sequencial_produto\n"
      "   AND IG.sequencial_grupo_icms = P.sequencial_grupo_icms\n"
      "   AND IG.sequencial_categoria_pedido = :categoria\n"
      "   AND IG.destino = (SELECT E.codigo_regiao_uf FROM vorta_fin.cliente C, vorta_mat.estado "
      "E\n"
      "                      WHERE E.uf = C.uf AND C.codigo_cliente = :cliente)",
      {{"sequencial_produto", produto},
       {"categoria", Variant(StrToFloatDef(Trim(edtCategoria->Text()), 0))},
       {"cliente", Variant(StrToFloatDef(Trim(edtCliente->Text()), 0))}});
  if (icms->IsEmpty()) {
    MessageDlg("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! ",
               mtError, {mbOK}, 0);
    Abort();
  }
  DataSet.FieldByName("codigo_situacao_tributaria")
      ->SetValue(icms->FieldByName("codigo_situacao_tributaria")->Value());
  DataSet.FieldByName("codigo_natureza_operacao")
      ->SetValue(icms->FieldByName("codigo_natureza_operacao")->Value());
}

void TF_Gera_Nota_Saida::Q_Item_SaidaAfterPost(TDataSet&) {
  if (Q_Item_Pedido->Active() && Q_Item_Pedido->RecNo() < Q_Item_Pedido->RecordCount())
    Q_Item_Pedido->Next();
}

void TF_Gera_Nota_Saida::Q_Item_SaidaAfterDelete(TDataSet&) {
  auto q = NovaQuery({" UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE ",
                      "    SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL",
                      "  WHERE ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO",
                      "    AND DISTRIBUIDO = 1"});
  q->ParamByName("ID_ITEM_SAIDA_PRODUTO").SetAsFloat(item_saida);
  q->ExecSQL();
}

// ---- closing --------------------------------------------------------------------

void TF_Gera_Nota_Saida::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_Single_Form::FormClose(Sender, Action);
  if (Application().MessageBox("Deseja Sair?", "Confirmação",
                               MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
    Action = caNone;
    return;
  }
  Tributacao(nota_saida);
  const Variant romaneio = Romaneio("SEQUENCIAL_ROMANEIO");
  auto limpa =
      NovaQuery({"BEGIN", "  DELETE VORTA_MAT.NOTA_SAIDA N",
                 "   WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
                 "     AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I",
                 "                      WHERE I.SEQUENCIAL_NOTA_SAIDA =",
                 "                            N.SEQUENCIAL_NOTA_SAIDA);", "  COMMIT;", "END;"});
  limpa->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio);
  limpa->ExecSQL();

  auto quantidades = AbreQuery(
      "SELECT VORTA_VEN.QUANTIDADE_NOTAS_ROMANEIO(:SEQUENCIAL_ROMANEIO) NOTAS,\n"
      "       VORTA_VEN.QUANTIDADE_PEDIDOS_ROMANEIO(:SEQUENCIAL_ROMANEIO) PEDIDOS FROM DUAL",
      {{"SEQUENCIAL_ROMANEIO", romaneio}});
  const double notas = quantidades->FieldByName("NOTAS")->AsFloat();
  const double pedidos = quantidades->FieldByName("PEDIDOS")->AsFloat();
  if (notas == 0) {
    auto desfaz = NovaQuery(
        {"BEGIN", "  VORTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:SEQUENCIAL_ROMANEIO);",
         "  COMMIT;", "END;"});
    desfaz->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio);
    desfaz->ExecSQL();
  } else if (notas < pedidos) {
    Action = caNone;
    MessageDlg("Quantidade de Notas inferior à Quantidade de Pedidos! ", mtError, {mbOK}, 0);
  }
}

}  // namespace vorta
