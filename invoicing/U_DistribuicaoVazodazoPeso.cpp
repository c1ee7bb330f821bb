#include "invoicing/U_DistribuicaoVazodazoPeso.h"

#include "frame/C_PesquisaGlobal2.h"
#include "frame/RotinasBD.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_DistribuicaoVazodazoPeso* F_DistribuicaoVazodazoPeso = nullptr;

namespace {

constexpr const char* kNaoPermitida =
    "Condição de Pagamento inexistente ou não permitida para este cliente ! ";

void Formata(TDataSet& ds, const char* campo, const char* formato) {
  if (TField* f = ds.FindField(campo)) f->DisplayFormat = formato;
}

// What the order's distributions (order `pedido`) took of the product X.SEQUENCIAL_PRODUTO.
std::string Distribuido(const char* coluna, const std::string& pedido) {
  return std::string("NVL((SELECT SUM(DI.") + coluna +
         ")\n"
         "              FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D,\n"
         "                   VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI\n"
         "             WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO\n"
         "               AND D.SEQUENCIAL_PEDIDO = " +
         pedido +
         "\n"
         "               AND DI.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO), 0)";
}

// The order's products as ordered (a kit is its own product) with what is
// left of them; `coluna` is the item quantity counted.
std::string SqlSaldoProduto(const char* coluna, const std::string& pedido) {
  return std::string(
             "SELECT /*PRG#8769*/ X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,\n"
             "       SUM(X.QUANTIDADE) - ") +
         Distribuido("QUANTIDADE", pedido) +
         " QUANTIDADE\n"
         "  FROM (SELECT IP.SEQUENCIAL_PRODUTO, NVL(IP." +
         coluna +
         ", 0) QUANTIDADE\n"
         "          FROM VORTA_VEN.ITEM_PEDIDO IP\n"
         "         WHERE IP.SEQUENCIAL_PEDIDO = " +
         pedido +
         ") X,\n"
         "       VORTA_VEN.PRODUTO P\n"
         " WHERE P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO\n"
         " GROUP BY X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO";
}

// The remaining list by weight: per product and shipped weight (the lots
// of the item's product, or of its components when the product ships as
// them), what is left to distribute and the three average weights.
std::string SqlProdutoPeso() {
  const std::string pedido = ":SEQUENCIAL_PEDIDO";
  return std::string(
             "SELECT /*PRG#8768*/ Y.*,\n"
             "       Y.PESO_A_DISTRIBUIR / DECODE(TRUNC(Y.QUANTIDADE), 0, 1, Y.QUANTIDADE)\n"
             "         PESO_MEDIO_DISTRIBUIR,\n"
             "       Y.PESO_DISTRIBUICAO /\n"
             "         DECODE(TRUNC(Y.QUANTIDADE_DISTRIBUICAO), 0, 1, Y.QUANTIDADE_DISTRIBUICAO)\n"
             "         PESO_MEDIO_EMBARCADO\n"
             "  FROM (SELECT X.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,\n"
             "               P.CODIGO_UNIDADE_MEDIDA UNID_MEDIDA, P.PESO_BRUTO PESO,\n"
             "               P.PESO_BRUTO PESO_MEDIO_PRODUTO,\n"
             "               MAX(X.VALOR_UNITARIO) VALOR_UNITARIO,\n"
             "               SUM(X.QUANTIDADE) - ") +
         Distribuido("QUANTIDADE", pedido) +
         " QUANTIDADE,\n"
         "               SUM(X.QUANTIDADE) QUANTIDADE_DISTRIBUICAO,\n"
         "               X.PESO_EMBARCADO PESO_DISTRIBUICAO,\n"
         "               X.PESO_EMBARCADO - " +
         Distribuido("PESO_VAZODAZO", pedido) +
         " PESO_A_DISTRIBUIR\n"
         "          FROM (SELECT IP.SEQUENCIAL_PRODUTO, NVL(IP.QUANTIDADE_FATURAR, 0) QUANTIDADE,\n"
         "                       IP.VALOR_UNITARIO,\n"
         "                       NVL((SELECT SUM(L.PESO)\n"
         "                              FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.PRODUTO PR\n"
         "                             WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
         "                               AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
         "                               AND ((NVL(PR.ROMANEIO_COMPOSICAO, 0) = 0\n"
         "                                     AND L.SEQUENCIAL_PRODUTO = "
         "IP.SEQUENCIAL_PRODUTO)\n"
         "                                    OR (PR.ROMANEIO_COMPOSICAO = 1\n"
         "                                        AND L.SEQUENCIAL_PRODUTO IN\n"
         "                                            (SELECT CO.SEQUENCIAL_PRODUTO_FILHO\n"
         "                                               FROM VORTA_VEN.COMPOSICAO CO\n"
         "                                              WHERE CO.SEQUENCIAL_PRODUTO =\n"
         "                                                    IP.SEQUENCIAL_PRODUTO)))), 0)\n"
         "                         PESO_EMBARCADO\n"
         "                  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
         "                 WHERE IP.SEQUENCIAL_PEDIDO = " +
         pedido +
         ") X,\n"
         "               VORTA_VEN.PRODUTO P\n"
         "         WHERE P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO\n"
         "         GROUP BY X.SEQUENCIAL_PRODUTO, X.PESO_EMBARCADO, P.CODIGO_PRODUTO, "
         "P.DESCRICAO,\n"
         "                  P.CODIGO_UNIDADE_MEDIDA, P.PESO_BRUTO) Y\n"
         " WHERE Y.QUANTIDADE <> 0\n"
         " ORDER BY Y.CODIGO_PRODUTO";
}

void Aviso(const std::string& texto) { ShowMessage(texto); }

}  // namespace

// ---- item detail ------------------------------------------------------------------

TF_DistribuicaoVazodazoDetalhePeso::TF_DistribuicaoVazodazoDetalhePeso(
    TComponent* owner, TF_DistribuicaoVazodazoPeso* tela)
    : TF_DistribuicaoVazodazoDetalhe(owner, tela), telaPeso_(tela) {
  DBEdit_ValorUnitario->SetEnabled(true);
  Label_Peso = make<TLabel>(this, "Label_Peso", this);
  Label_Peso->Caption = "Peso";
  DBEdit_Peso = make<TDBEdit>(this, "DBEdit_Peso", this);
  DBEdit_Peso->bind(DS_Item, "PESO_VAZODAZO");
  Q_Saldo->SQL.SetText("SELECT * FROM (" + SqlSaldoProduto("QUANTIDADE", ":SEQUENCIAL_PEDIDO") +
                       ")\n WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO AND QUANTIDADE <> 0");
}

void TF_DistribuicaoVazodazoDetalhePeso::FormShow(TObject* Sender) {
  TF_DistribuicaoVazodazoDetalhe::FormShow(Sender);
}

void TF_DistribuicaoVazodazoDetalhePeso::FormKeyDown(TObject* Sender, Word& Key,
                                                     TShiftState Shift) {
  if (Key == VK_RETURN && ActiveControl() == DBEdit_ValorUnitario) {
    Key = 0;
    B_Novo->Click();
    return;
  }
  TF_DistribuicaoVazodazoDetalhe::FormKeyDown(Sender, Key, Shift);
}

void TF_DistribuicaoVazodazoDetalhePeso::DBEdit_ProdutoExit(TObject*) {
  TField* codigo = MainTable->FieldByName("CODIGO_PRODUTO");
  if (Trim(codigo->AsString()).empty()) {
    Cancela();
    Close();
    return;
  }
  AbreSaldo(codigo->AsString());
  if (Q_Saldo->IsEmpty()) {
    MessageDlg("Este produto não consta na lista de produtos ou já foi distribuído ! ", mtWarning,
               {mbOK});
    Abort();
  }
  if (Q_Saldo->FieldByName("QUANTIDADE")->AsFloat() > 0) {
    MainTable->FieldByName("DESCRICAO")->SetValue(Q_Saldo->FieldByName("DESCRICAO")->Value());
    MainTable->FieldByName("SEQUENCIAL_PRODUTO")
        ->SetValue(Q_Saldo->FieldByName("SEQUENCIAL_PRODUTO")->Value());
  }
  TField* preco = MainTable->FieldByName("VALOR_UNITARIO");
  if (!preco->IsNull() && preco->AsFloat() != 0) return;  // a typed price stays
  auto q = AbreQuery(
      "SELECT /*PRG#8769*/ IP.VALOR_UNITARIO\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO P\n"
      " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "   AND P.CODIGO_PRODUTO LIKE :CODIGO_PRODUTO\n"
      " ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO",
      {{"SEQUENCIAL_PEDIDO", Variant(telaPeso_->Pedido())},
       {"CODIGO_PRODUTO", Variant(codigo->AsString())}});
  if (!q->IsEmpty()) preco->SetValue(q->FieldByName("VALOR_UNITARIO")->Value());
}

void TF_DistribuicaoVazodazoDetalhePeso::DBEdit_QuantidadeExit(TObject*) {
  VerificaQuantidade(Aviso);
  TField* quantidade = MainTable->FieldByName("QUANTIDADE");
  // The first weight of a product is the clerk's; later ones follow the
  // average chosen on the screen.
  auto q = AbreQuery(
      "SELECT /*PRG#8769*/ COUNT(*) LINHAS, NVL(SUM(DI.PESO_VAZODAZO), 0) PESO\n"
      "  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D, VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI,\n"
      "       VORTA_VEN.PRODUTO P\n"
      " WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO\n"
      "   AND P.SEQUENCIAL_PRODUTO = DI.SEQUENCIAL_PRODUTO\n"
      "   AND D.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO",
      {{"SEQUENCIAL_PEDIDO", Variant(telaPeso_->Pedido())},
       {"CODIGO_PRODUTO", MainTable->FieldByName("CODIGO_PRODUTO")->Value()}});
  if (q->FieldByName("LINHAS")->AsFloat() == 0 || q->FieldByName("PESO")->AsFloat() <= 0) return;
  Variant peso = telaPeso_->PesoSugerido(MainTable->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat(),
                                         quantidade->AsFloat());
  if (!peso.IsNull()) MainTable->FieldByName("PESO_VAZODAZO")->SetValue(peso);
}

void TF_DistribuicaoVazodazoDetalhePeso::btnProdutoClick(TObject*) {
  Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\", QUANTIDADE \"Quantidade\"\n"
      "  FROM (" +
          SqlSaldoProduto("QUANTIDADE", NumeroTexto(telaPeso_->Pedido())) +
          ")\n WHERE QUANTIDADE <> 0",
      1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("CODIGO_PRODUTO")->SetValue(codigo);
  DBEdit_ProdutoExit(DBEdit_Produto);
}

// ---- the screen ------------------------------------------------------------------

TF_DistribuicaoVazodazoPeso::TF_DistribuicaoVazodazoPeso(TComponent* owner)
    : TF_DistribuicaoVazodazo(owner) {
  Label_Agente->SetVisible(false);
  lblAgente->SetVisible(false);

  Label_Especie = make<TLabel>(this, "Label_Especie", this);
  Label_Especie->Caption = "Espécie Cobrança";
  edtEspecie = make<TEdit>(this, "edtEspecie", this);
  edtEspecie->SetText("0");
  edtEspecie->OnExit = [this](TObject* s) { edtEspecieExit(s); };
  btnEspecie = make<TSpeedButton>(this, "btnEspecie", this);
  btnEspecie->OnClick = [this](TObject* s) { btnEspecieClick(s); };
  lblEspecie = make<TLabel>(this, "lblEspecie", this);

  rgDistribuicaoPeso = make<TRadioGroup>(this, "rgDistribuicaoPeso", this);
  rgDistribuicaoPeso->Caption = "Distribuição por peso:";
  rgDistribuicaoPeso->Items.Add("Peso Médio Produto");
  rgDistribuicaoPeso->Items.Add("Peso Médio Embarcado");
  rgDistribuicaoPeso->Items.Add("Peso Médio Distribuído");
  rgDistribuicaoPeso->SetItemIndex(0);
  rgDistribuicaoPeso->ShowHint = true;
  rgDistribuicaoPeso->Hint =
      "Peso médio produto = Peso médio no cadastro do produto - Peso médio embarcado = Peso "
      "total do produto / quantidade - Peso Médio Distribuído = Peso que falta distribuir do "
      "romaneio / pela quantidade restante";

  Q_Pedido->SQL.SetText(
      "SELECT /*PRG#8768*/ P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE,\n"
      "       P.CODIGO_REPRESENTANTE, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO\n"
      "  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.CONDICAO_PAGAMENTO CP\n"
      " WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY P.SEQUENCIAL_PEDIDO");
  Q_Produto->SQL.SetText(SqlProdutoPeso());
  Q_Produto->AfterOpen = [this](TDataSet& ds) {
    for (const char* campo : {"PESO", "PESO_MEDIO_PRODUTO", "PESO_MEDIO_EMBARCADO",
                              "PESO_MEDIO_DISTRIBUIR", "PESO_A_DISTRIBUIR"})
      Formata(ds, campo, ",0.00");
    Formata(ds, "QUANTIDADE", "0.##");
    Formata(ds, "VALOR_UNITARIO", "###,##0.00");
    B_Adiciona->SetEnabled(!ds.IsEmpty());
  };

  UPD_Distribuicao->InsertSQL.Clear();
  UPD_Distribuicao->InsertSQL.Add(
      "INSERT /*PRG#8768*/ INTO VORTA_VEN.DISTRIBUICAO_VAZODAZO (ID_DISTRIBUICAO_VAZODAZO, "
      "CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA) "
      "VALUES (:ID_DISTRIBUICAO_VAZODAZO, :CODIGO_CLIENTE, :SEQUENCIAL_PEDIDO, "
      ":SEQUENCIAL_CONDICAO_PAGAMENTO, :ID_ESPECIE_COBRANCA)");
  UPD_Distribuicao->ModifySQL.Clear();
  UPD_Distribuicao->ModifySQL.Add(
      "UPDATE /*PRG#8768*/ VORTA_VEN.DISTRIBUICAO_VAZODAZO SET CODIGO_CLIENTE = :CODIGO_CLIENTE, "
      "SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO = "
      ":SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA WHERE "
      "ID_DISTRIBUICAO_VAZODAZO = :OLD_ID_DISTRIBUICAO_VAZODAZO");
  Q_Distribuicao->BeforePost = [this](TDataSet& ds) {
    TField* especie = ds.FieldByName("ID_ESPECIE_COBRANCA");
    if (especie->IsNull() || especie->AsFloat() == 0) return;
    auto q = AbreQuery(
        " SELECT /*PRG#8768*/ E.ID_ESPECIE_COBRANCA\n"
        "   FROM VORTA_FIN.ESPECIE_COBRANCA E, VORTA_FIN.CONTA_CORRENTE_ESPECIE CE\n"
        "  WHERE CE.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA\n"
        "    AND E.TIPO = 'CO'\n"
        "    AND E.ID_ESPECIE_COBRANCA = :ESPECIE\n"
        " UNION\n"
        " SELECT E.ID_ESPECIE_COBRANCA\n"
        "   FROM VORTA_FIN.ESPECIE_COBRANCA E\n"
        "  WHERE NVL(E.TIPO, ' ') <> 'CO'\n"
        "    AND E.ID_ESPECIE_COBRANCA = :ESPECIE",
        {{"ESPECIE", especie->Value()}});
    if (!q->IsEmpty()) return;
    ShowMessage(
        "Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de "
        "Cobrança! Verifique! ");
    if (edtEspecie->CanFocus()) edtEspecie->SetFocus();
    Abort();
  };

  UPD_ItemDistribuicao->InsertSQL.Clear();
  UPD_ItemDistribuicao->InsertSQL.Add(
      "INSERT /*PRG#8768*/ INTO VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM "
      "(ID_DISTRIBUICAO_VAZODAZO_ITEM, ID_DISTRIBUICAO_VAZODAZO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
      "VALOR_UNITARIO, PESO_VAZODAZO) VALUES (:ID_DISTRIBUICAO_VAZODAZO_ITEM, "
      ":ID_DISTRIBUICAO_VAZODAZO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO, "
      ":PESO_VAZODAZO)");
  UPD_ItemDistribuicao->ModifySQL.Clear();
  UPD_ItemDistribuicao->ModifySQL.Add(
      "UPDATE /*PRG#8768*/ VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM SET SEQUENCIAL_PRODUTO = "
      ":SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO, "
      "PESO_VAZODAZO = :PESO_VAZODAZO WHERE ID_DISTRIBUICAO_VAZODAZO_ITEM = "
      ":OLD_ID_DISTRIBUICAO_VAZODAZO_ITEM");
  Q_ItemDistribuicao->AfterOpen = [](TDataSet& ds) {
    Formata(ds, "VALOR_UNITARIO", "###,##0.00");
    Formata(ds, "PESO_VAZODAZO", "##,##0.000");
  };
  TDataSetNotifyEvent novo = Q_ItemDistribuicao->OnNewRecord;
  Q_ItemDistribuicao->OnNewRecord = [novo](TDataSet& ds) {
    novo(ds);
    ds.FieldByName("PESO_VAZODAZO")->SetAsFloat(0);
  };
  Q_ItemDistribuicao->AfterPost = [this](TDataSet&) { Atualiza(); };

  // The remaining list as a banded grid, the averages under "Média Peso".
  grdProduto->SetVisible(false);
  grdProdutoPeso = make<TcxGrid>(this, "grdProdutoPeso", grpProduto);
  grdProdutoPesoView = make<TcxGridDBBandedTableView>(this, "grdProdutoPesoView");
  grdProdutoPesoView->DataController.SetDataSource(DS_Produto);
  grdProdutoPesoView->Bands = {{"", 0, true}, {"Média Peso", 0, true}};
  struct Coluna {
    const char* campo;
    const char* titulo;
    int banda;
  };
  for (const Coluna& c :
       {Coluna{"CODIGO_PRODUTO", "Código", 0}, Coluna{"DESCRICAO", "Produto", 0},
        Coluna{"UNID_MEDIDA", "Unidade", 0}, Coluna{"QUANTIDADE", "Quantidade", 0},
        Coluna{"VALOR_UNITARIO", "Vlr Unit", 0},
        Coluna{"PESO_A_DISTRIBUIR", "Peso a Distribuir", 0},
        Coluna{"PESO_MEDIO_PRODUTO", "Produto", 1}, Coluna{"PESO_MEDIO_EMBARCADO", "Embarcado", 1},
        Coluna{"PESO_MEDIO_DISTRIBUIR", "Distribuído", 1}}) {
    TcxGridDBColumn* coluna = grdProdutoPesoView->CreateColumn();
    coluna->DataBinding.FieldName = c.campo;
    coluna->Caption = c.titulo;
    coluna->Position.BandIndex = c.banda;
  }
  grdProdutoPeso->AddLevel(grdProdutoPesoView);
  grdItens->AddColumn("PESO_VAZODAZO")->Title.Caption = "Peso";
}

TF_DistribuicaoVazodazoPeso::~TF_DistribuicaoVazodazoPeso() {
  if (F_DistribuicaoVazodazoPeso == this) F_DistribuicaoVazodazoPeso = nullptr;
}

TF_DistribuicaoVazodazoDetalhe* TF_DistribuicaoVazodazoPeso::CriaDetalhe() {
  return make<TF_DistribuicaoVazodazoDetalhePeso>(this, "F_DistribuicaoVazodazoDetalhePeso",
                                                  nullptr, this);
}

double TF_DistribuicaoVazodazoPeso::Especie() const {
  return StrToFloatDef(Trim(edtEspecie->Text()), 0);
}

void TF_DistribuicaoVazodazoPeso::MostraControlesDistribuicao(bool Mostra) {
  Label_Distribuicao->SetVisible(Mostra);
  edtDistribuicao->SetVisible(Mostra);
  btnDistribuicao->SetVisible(Mostra);
}

Variant TF_DistribuicaoVazodazoPeso::PesoSugerido(double SequencialProduto,
                                                  double Quantidade) const {
  if (!Q_Produto->Active() || !Q_Produto->Locate("SEQUENCIAL_PRODUTO", Variant(SequencialProduto)))
    return Variant();
  switch (rgDistribuicaoPeso->ItemIndex()) {
    case 1:
      return Variant(Q_Produto->FieldByName("PESO_MEDIO_EMBARCADO")->AsFloat() * Quantidade);
    case 2: {
      double media = Q_Produto->FieldByName("PESO_MEDIO_DISTRIBUIR")->AsFloat();
      return Variant(Quantidade < 1 ? media : media * Quantidade);
    }
    default:
      return Variant(Q_Produto->FieldByName("PESO_MEDIO_PRODUTO")->AsFloat() * Quantidade);
  }
}

void TF_DistribuicaoVazodazoPeso::FormShow(TObject* Sender) {
  TF_DistribuicaoVazodazo::FormShow(Sender);
  lblEspecie->Caption = "";
  MostraControlesDistribuicao(false);
}

void TF_DistribuicaoVazodazoPeso::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TWinControl* ativo = ActiveControl();
  if (Key == VK_RETURN && ativo == edtDistribuicao) return;  // Enter only moves on here
  if (Key == VK_F3 && ativo == edtEspecie) {
    Key = 0;
    btnEspecie->Click();
    return;
  }
  if (Key == VK_RETURN && ativo == edtEspecie && !edtDistribuicao->Visible()) {
    Key = 0;
    edtEspecieExit(edtEspecie);
    B_Adiciona->Click();
    return;
  }
  TF_DistribuicaoVazodazo::FormKeyDown(Sender, Key, Shift);
}

void TF_DistribuicaoVazodazoPeso::ExigeCliente() {
  if (Cliente() > 0) return;
  ShowMessage("Informe um Cliente !");
  Foca(edtCliente);
  Abort();
}

void TF_DistribuicaoVazodazoPeso::edtClienteExit(TObject*) {
  edtDistribuicao->SetText("0");
  const double cliente = Cliente();
  auto q = AbreQuery(
      std::string(
          "SELECT /*PRG#8768*/ C.CODIGO_CLIENTE, C.RAZAO_SOCIAL\n"
          "  FROM VORTA_VEN.ENTIDADE E, VORTA_FIN.CLIENTE C,\n"
          "       VORTA_FIN.CLIENTE_REPRESENTANTE CR\n"
          " WHERE E.CODIGO_ENTIDADE = :CODIGO\n"
          "   AND C.ID_ENTIDADE = E.ID_ENTIDADE\n"
          "   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
          "   AND CR.CODIGO_REPRESENTANTE IN\n"
          "       (SELECT CR2.CODIGO_REPRESENTANTE FROM VORTA_FIN.CLIENTE_REPRESENTANTE CR2\n"
          "         WHERE CR2.CODIGO_CLIENTE = :CLIENTE_PEDIDO)\n"
          "   AND ") +
          kClienteNaoBloqueado,
      {{"CODIGO", Variant(cliente)},
       {"CLIENTE_PEDIDO", Q_Pedido->FieldByName("CODIGO_CLIENTE")->Value()}});
  if (q->IsEmpty() || cliente <= 0) {
    ShowMessage(q->IsEmpty() ? "Cliente bloqueado!" : "Cliente inexistente!");
    Abort();  // the focus stays on the customer
  }
  lblCliente->Caption = q->FieldByName("RAZAO_SOCIAL")->AsString();
  Atualiza();
  if (LocalizaDistribuicaoCliente(cliente, Pedido())) {
    MostraControlesDistribuicao(true);
    btnDesfazer->SetEnabled(true);
    return;
  }
  Q_Distribuicao->Close();
  Q_Distribuicao->Open();
  Q_ItemDistribuicao->Close();
  Q_ItemDistribuicao->Open();
  lblCondicao->Caption = "";
  MostraControlesDistribuicao(false);
  btnMostrarClick(this);
}

void TF_DistribuicaoVazodazoPeso::btnClienteClick(TObject*) {
  Variant codigo = F_PesquisaGlobal2->Open(
      std::string(
          "SELECT E.CODIGO_ENTIDADE \"Código\", C.NOME_FANTAZIA \"Fantasia\",\n"
          "       E.NOME \"Razão Social\", E.CNPJ_CPF \"CNPJ\"\n"
          "  FROM VORTA_VEN.ENTIDADE E, VORTA_FIN.CLIENTE C,\n"
          "       VORTA_FIN.CLIENTE_REPRESENTANTE CR\n"
          " WHERE C.ID_ENTIDADE = E.ID_ENTIDADE\n"
          "   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
          "   AND CR.CODIGO_REPRESENTANTE IN\n"
          "       (SELECT CR2.CODIGO_REPRESENTANTE FROM VORTA_FIN.CLIENTE_REPRESENTANTE CR2\n"
          "         WHERE CR2.CODIGO_CLIENTE = ") +
          NumeroTexto(Q_Pedido->FieldByName("CODIGO_CLIENTE")->AsFloat()) + ")\n   AND " +
          kClienteNaoBloqueado + "\n ORDER BY C.NOME_FANTAZIA",
      1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  edtCliente->SetText(codigo.AsString());
  edtClienteExit(edtCliente);
}

void TF_DistribuicaoVazodazoPeso::edtCondicaoExit(TObject*) {
  const std::string codigo = Trim(edtCondicao->Text());
  if (codigo.empty() || codigo == "0") return;
  Variant condicao = SequencialCondicao(codigo);
  Variant descricao =
      condicao.IsNull() ? Variant() : CondicaoPermitida(condicao.AsFloat(), Cliente());
  if (descricao.IsNull()) {
    lblCondicao->Caption = "";
    ShowMessage(kNaoPermitida);
    Abort();
  }
  sequencial_condicao = condicao.AsFloat();
  lblCondicao->Caption = descricao.AsString();
}

void TF_DistribuicaoVazodazoPeso::btnCondicaoClick(TObject*) {
  Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG#8768*/ CP.CODIGO_CONDICAO_PAGAMENTO \"Código\", CP.DESCRICAO \"Descrição\"\n"
      "  FROM VORTA_VEN.CONDICAO_PAGAMENTO CP, VORTA_FIN.CONDICAO_SITUACAO CS,\n"
      "       VORTA_FIN.CLIENTE C\n"
      " WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
      "   AND C.CODIGO_CLIENTE = " +
          NumeroTexto(Cliente()),
      1, pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  edtCondicao->SetText(codigo.AsString());
  edtCondicaoExit(edtCondicao);
}

void TF_DistribuicaoVazodazoPeso::edtDistribuicaoExit(TObject*) {
  if (StrToFloatDef(Trim(edtDistribuicao->Text()), 0) != 0) btnDesfazer->SetEnabled(true);
}

void TF_DistribuicaoVazodazoPeso::btnDistribuicaoClick(TObject*) {
  Variant numero = F_PesquisaGlobal2->Open(
      "SELECT /*PRG#8768*/ D.ID_DISTRIBUICAO_VAZODAZO \"Código Distribuição\",\n"
      "       D.CODIGO_CLIENTE \"Código_Cliente\", C.RAZAO_SOCIAL \"Razão Social\"\n"
      "  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D, VORTA_FIN.CLIENTE C\n"
      " WHERE C.CODIGO_CLIENTE = D.CODIGO_CLIENTE\n"
      "   AND D.CODIGO_CLIENTE = " +
          NumeroTexto(Cliente()) + "\n   AND D.SEQUENCIAL_PEDIDO = " + NumeroTexto(Pedido()),
      1, pgWordSearch, 1, 3);
  if (numero.IsNull()) return;
  edtDistribuicao->SetText(numero.AsString());
  edtDistribuicaoExit(edtDistribuicao);
}

void TF_DistribuicaoVazodazoPeso::edtEspecieExit(TObject*) {
  if (Especie() == 0) return;
  lblEspecie->Caption = BuscaValorCampo("VORTA_FIN.ESPECIE_COBRANCA", "DESCRICAO",
                                        "ID_ESPECIE_COBRANCA", Variant(Especie()))
                            .AsString();
}

void TF_DistribuicaoVazodazoPeso::btnEspecieClick(TObject*) {
  Variant especie = F_PesquisaGlobal2->Open(
      "SELECT /*PRG#8768*/ Id_Especie_cobranca \"Código\", DESCRICAO \"Descrição\"\n"
      "  FROM VORTA_FIN.ESPECIE_COBRANCA",
      1, pgWordSearch, 1, 2);
  if (especie.IsNull()) return;
  edtEspecie->SetText(especie.AsString());
  edtEspecieExit(edtEspecie);
}

void TF_DistribuicaoVazodazoPeso::Grava() {
  // Without a wholesaler there is nobody to write the header for.
  ExigeCliente();
  const double cliente = Cliente();
  const double pedido = Pedido();
  const double numero =
      edtDistribuicao->Visible() ? StrToFloatDef(Trim(edtDistribuicao->Text()), 0) : 0;
  if (numero != 0) {
    AbreDistribuicao(numero, cliente, pedido);
    if (Q_Distribuicao->IsEmpty()) {
      MessageDlg("Distribuição não Cadastrada. Por Favor Verifique!", mtWarning, {mbOK});
      Abort();
    }
    Q_Distribuicao->Edit();
  } else {
    AbreDistribuicao(0, 0, 0);
    Q_Distribuicao->Insert();
    Q_Distribuicao->FieldByName("ID_DISTRIBUICAO_VAZODAZO")
        ->SetAsFloat(ProximoSequencial("VORTA_VEN.SQ_DISTRIBUICAO_VAZODAZO"));
    Q_Distribuicao->FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
  }
  sequencial_distribuicao = PreencheDistribuicao(edtCondicao->Text(), cliente);
  if (Especie() != 0) Q_Distribuicao->FieldByName("ID_ESPECIE_COBRANCA")->SetAsFloat(Especie());
  GravaCabecalho(cliente, pedido);
  // The wholesaler has its distribution now: later items go into it, not
  // into one more.
  edtDistribuicao->SetText(NumeroTexto(sequencial_distribuicao));
  MostraControlesDistribuicao(true);
}

}  // namespace vorta
