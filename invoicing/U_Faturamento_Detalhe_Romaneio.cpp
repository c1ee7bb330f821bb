/*
 * Runs the detail screen of one romaneio: header, order items with credit limits, weight and
 * warehouse file imports, freight, and the sealing that releases it for invoicing. The constructor
 * builds controls and queries; FormShow loads them for the current row of MainTable, using state
 * shared through F_Faturamento. Exit handlers complete the header codes through Muda, which writes
 * a column only when it changes. Item, certificate and freight rows are stored by their own post
 * events, apart from the romaneio's save. Writes are followed by reopening the queries, because
 * totals, credit and button states are derived from them.
 */
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/U_Login_Confirmacao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_FaturamentoRemessaFormacaoLote.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/os/Files.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

// The destructor resets it when it still points to the instance being destroyed.
TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio = nullptr;

namespace {

// Handed to HabilitaControlesMarcados with each area, so that locking and unlocking a sealed
// romaneio use the same mark.
constexpr int kTagLacrado = 99;

// Columns made here start read-only. A caller that wants typing must switch Options.Editing on
// afterwards.
TcxGridDBColumn* Coluna(TcxGridDBTableView* view, const std::string& nome, const std::string& campo,
                        const std::string& titulo) {
  TcxGridDBColumn* c = view->CreateColumn(nome);
  c->DataBinding.FieldName = campo;
  c->Caption = titulo;
  c->Options.Editing = false;
  return c;
}

// Lets an old or missing column value take part in sums and differences, with null counting as 0.
double Num(const Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

// The height matters for panels that AjustaAlturaTela adds to the form's height; the others are
// made with 0 because nothing here adds them up.
TPanel* Painel(TComponent* owner, const char* nome, TWinControl* pai, int altura = 0) {
  auto* p = make<TPanel>(owner, nome, pai);
  p->Height = altura;
  return p;
}

TTabSheet* Pagina(TComponent* owner, const char* nome, TPageControl* pai, const char* titulo) {
  auto* t = make<TTabSheet>(owner, nome, pai);
  t->Caption = titulo;
  return t;
}

// The product counts as sold by the kilogram by its weight unit, else by its unit.
const char* kUnidadeProduto = "NVL(PR.CODIGO_UNIDADE_MEDIDA_PESO, PR.CODIGO_UNIDADE_MEDIDA)";

// An item's value at closing: what was shipped (units or net kilograms, by
// how it was ordered and how the product is sold), or the ordered amount
// while nothing is shipped, at the unit price.
std::string ValorFechamento() {
  // Ten units of 2.5 kg at 4.00 per kg are worth 10 * 2.5 * 4 = 100 while no weight is recorded.
  // Once 26 kg are recorded the item is worth 104. A product sold by the unit with 9 of 10 shipped
  // is worth 9 unit prices instead.
  const std::string kg = kUnidadeProduto;
  return "(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND " + kg +
         " = 'KG' THEN\n"
         "          CASE WHEN NVL(IP.QUANTIDADE_PESO, 0) = 0\n"
         "               THEN NVL(IP.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)\n"
         "               ELSE IP.QUANTIDADE_PESO END\n"
         "        WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN\n"
         "          CASE WHEN NVL(IP.QUANTIDADE_EXPEDIDO, 0) = 0 THEN NVL(IP.QUANTIDADE, 0)\n"
         "               ELSE IP.QUANTIDADE_EXPEDIDO END\n"
         "        ELSE CASE WHEN NVL(IP.QUANTIDADE_PESO, 0) = 0 THEN NVL(IP.QUANTIDADE, 0)\n"
         "                  ELSE IP.QUANTIDADE_PESO END\n"
         "   END * NVL(IP.VALOR_UNITARIO, 0))";
}

// An item's value as ordered.
std::string ValorPedido() {
  // Ignores what was shipped: ten units of 2.5 kg at 4.00 stay at 100 even after 26 kg were
  // weighed.
  const std::string kg = kUnidadeProduto;
  return "(CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' AND " + kg +
         " = 'KG'\n"
         "        THEN NVL(IP.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)\n"
         "        ELSE NVL(IP.QUANTIDADE, 0) END * NVL(IP.VALOR_UNITARIO, 0))";
}

// The value of an item as it stands: shipped items at closing, others as ordered.
std::string ValorAtual() {
  // The spliced expressions name the aliases IP and PR, so a statement that embeds them must join
  // ITEM_PEDIDO and PRODUTO under those names, the product with an outer join if items without one
  // are to count.
  return "CASE WHEN NVL(IP.EXPEDIDO, 0) = 1 THEN " + ValorFechamento() + " ELSE " + ValorPedido() +
         " END";
}

// One part of the item list: the romaneio's approved orders' items that the
// condition picks.
std::string ParteItens(int parte, const std::string& condicao) {
  // The part number becomes a column so that Q_Item_Pedido can total each part by itself. Both
  // parts share this one column list, which UNION ALL needs. The condition is pasted in as SQL
  // text, so it must come from literals in the code and not from typed input.
  return "SELECT " + std::to_string(parte) +
         " PARTE, P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO,\n"
         "       CP.VENDA_EXPORTACAO_INDIRETA, CP.TOLERANCIA, CP.BLOQUEIO_POR_LIMITE,\n"
         "       P.DATA_EMISSAO, IP.SEQUENCIAL_ITEM_PEDIDO, P.CODIGO_CLIENTE, P.NUMERO_PEDIDO,\n"
         "       IP.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO, IP.EXPEDIDO,\n"
         "       NVL(IP.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO, IP.QUANTIDADE_PESO,\n"
         "       IP.QUANTIDADE_PESO_BRUTO, IP.QUANTIDADE_FATURAR, IP.TIPO_UNIDADE_MEDIDA,\n"
         "       IP.VALOR_UNITARIO, C.CGC_MATRIZ, " +
         std::string(kUnidadeProduto) +
         " CODIGO_UNIDADE_MEDIDA,\n"
         "       P.CODIGO_EMPRESA, PR.INF_PESO_BRUTO_FECHA_ROMANEIO, PR.PESO_LIQUIDO,\n"
         "       IP.NUMERO_LOTE_PRODUTO,\n"
         "       NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ,\n"
         "       TO_CHAR(P.NUMERO_PEDIDO) || ' - ' || C.RAZAO_SOCIAL DESCRICAO_PEDIDO,\n"
         "       NVL(IP.CANCELADO, 0) CANCELADO, IP.ROTULO, IP.QUANTIDADE_ORIGINAL,\n"
         "       IP.MODO_EMBARQUE, IP.QUANTIDADE,\n"
         "       ROUND(" +
         ValorFechamento() +
         ", 2) VALOR_ITEM_PEDIDO_FECHAMENTO\n"
         "  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
         "  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
         "  JOIN VORTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
         "  LEFT JOIN VORTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
         "  LEFT JOIN VORTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
         "  LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CP\n"
         "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
         "   AND P.SITUACAO = 'A'\n"
         "   AND " +
         condicao + "\n";
}

// The client columns both credit statements share.
const char* kColunasCliente =
    "       UPPER(REPLACE(REPLACE(REPLACE(C.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', ''))\n"
    "         INSCRICAO_ESTADUAL,\n"
    "       C.UF, C.TIPO_PESSOA, S.DESCRICAO DESCRICAO_SITUACAO,\n"
    "       C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE,\n"
    "       NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,\n"
    "       NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM VORTA_FIN.CLIENTE M\n"
    "             WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,\n"
    "       NVL(CP.TOLERANCIA, 0) TOLERANCIA,\n";

// The category is joined by a parameter and not by a column of the client, so the statement gives
// one row for the client with the tolerance of the category asked for. With no such category the
// row still comes back and the tolerance counts as 0.
const char* kOrigemCliente =
    "  FROM VORTA_FIN.CLIENTE C\n"
    "  LEFT JOIN VORTA_FIN.SITUACAO_CLIENTE S\n"
    "    ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
    "  LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CP\n"
    "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO\n";

constexpr const char* kFormatoCredito = "#,###,###,##0.00";

}  // namespace

// The order of construction matters: pages and panels come before what stands on them, and data
// sources before the edits bound to them. CriaFrete, CriaTabelaFrete, CriaPagamentoFrete and
// CriaTransporte rely on pages, panels and buttons made above their calls. Nothing is read from
// the database for the romaneio yet; that is left to FormShow.
TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Romaneio";
  B_Novo->Hide();
  B_Novo->SetEnabled(false);
  // Makes a button without a handler. Three get theirs here, while the freight buttons get theirs
  // in CriaFrete, next to the queries they work on.
  auto botao = [this](const char* nome, const char* titulo) {
    return BotaoPlano(this, ToolBar1, nome, titulo);
  };
  btnImportarPesos = botao("btnImportarPesos", "Importar Pesos");
  btnImportarPesos->OnClick = [this](TObject* s) { b_ImportaPesosClick(s); };
  btnCalcularFrete = botao("btnCalcularFrete", "Calcular Frete");
  btnFecharFrete = botao("btnFecharFrete", "Fechar Frete");
  btnEncerrar = botao("btnEncerrar", "&Fechar Romaneio");
  btnEncerrar->Hint = "Encerrar / Reabrir Encerramento do Frete";
  btnEncerrar->OnClick = [this](TObject* s) { btnEncerrarClick(s); };

  // Without the invoicing screen the edits are created unbound, so construction itself does not
  // depend on it. FormShow does, since it reads F_Faturamento directly.
  TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
  auto edit = [this, ds](const char* nome, TWinControl* pai, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, pai);
    if (ds) e->bind(ds, campo);
    return e;
  };
  auto pesquisa = [this](const char* nome, TWinControl* pai) {
    auto* b = make<TSpeedButton>(this, nome, pai);
    b->Flat = true;
    return b;
  };
  auto rotulo = [this](const char* nome, TWinControl* pai, const char* texto) {
    auto* l = make<TLabel>(this, nome, pai);
    l->Caption = texto;
    return l;
  };
  using Tela = TF_Faturamento_Detalhe_Romaneio;
  // A code field looked up on leaving it, whose search button also opens on F3.
  auto consulta = [this](TDBEdit* e, TSpeedButton* b, void (Tela::*saida)(TObject*),
                         void (Tela::*clique)(TObject*), bool f3 = true) {
    // The handlers come in as member pointers, so one helper wires all code fields in the same
    // way.
    e->OnExit = [this, saida](TObject* s) { (this->*saida)(s); };
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    if (f3)
      e->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
        // F3 only clicks the search button, so key and mouse take one path. Setting Key to 0
        // consumes the key, so nothing else acts on it.
        if (Key == VK_F3) {
          Key = 0;
          b->Click();
        }
      };
  };
  // Description fields are disabled because the exit handler of their code writes them. Typed text
  // would be lost at the next lookup.
  auto nome = [&edit](const char* nome, TWinControl* pai, const char* campo) {
    TDBEdit* e = edit(nome, pai, campo);
    e->SetEnabled(false);
    return e;
  };

  pgc_dados_gerais = make<TPageControl>(this, "pgc_dados_gerais", this);
  pgc_dados_gerais->Align = alClient;
  tbsDadosGerais = Pagina(this, "tbsDadosGerais", pgc_dados_gerais, "Dados Gerais");
  tbsFrete = Pagina(this, "tbsFrete", pgc_dados_gerais, "Frete");

  pnlCabecalho = Painel(this, "pnlCabecalho", tbsDadosGerais);
  pnlEsquerdo = Painel(this, "pnlEsquerdo", pnlCabecalho);
  pnlEsquerdo->Width = 560;
  pnlRomaneio = Painel(this, "pnlRomaneio", pnlEsquerdo);
  DBEdit1 = edit("DBEdit1", pnlRomaneio, "SEQUENCIAL_ROMANEIO");
  DBEdit1->SetEnabled(false);  // never unlocked by the seal lock, which takes only enabled ones
  DBEdit2 = edit("DBEdit2", pnlEsquerdo, "SEQUENCIAL_TRANSPORTADORA");
  b_transportadora = pesquisa("b_transportadora", pnlEsquerdo);
  DBEdit_RazaoSocial = edit("DBEdit_RazaoSocial", pnlEsquerdo, "RAZAO_SOCIAL");
  DBEdit_RazaoSocial->SetEnabled(false);
  consulta(DBEdit2, b_transportadora, &Tela::DBEdit2Exit, &Tela::b_transportadoraClick);
  // Its list source is attached in CriaFrete, where the query of the freight modalities is built.
  DBLookupModalidadeFrete = make<TDBLookupComboBox>(this, "DBLookupModalidadeFrete", pnlEsquerdo);
  if (ds) DBLookupModalidadeFrete->bind(ds, "CODIGO_MODALIDADE_FRETE");
  lblPedidoCTe = rotulo("lblPedidoCTe", pnlEsquerdo, "Pedido CT-e");
  DBEdit_PedidoCTe = edit("DBEdit_PedidoCTe", pnlEsquerdo, "ID_CTE_PEDIDO");
  lblTipoOperacao = rotulo("lblTipoOperacao", pnlEsquerdo, "Tipo Operação");
  DBLookupTipoOperacao = make<TDBLookupComboBox>(this, "DBLookupTipoOperacao", pnlEsquerdo);
  if (ds) DBLookupTipoOperacao->bind(ds, "ID_TIPO_OPERACAO_TRANSP");
  lblCarregamento = rotulo("lblCarregamento", pnlEsquerdo, "Carregamento");
  DBEdit_Carregamento = edit("DBEdit_Carregamento", pnlEsquerdo, "CARREGAMENTO");

  pnlVeiculo = Painel(this, "pnlVeiculo", pnlEsquerdo);
  DBEdit7 = edit("DBEdit7", pnlVeiculo, "CODIGO_VEICULO");
  b_veiculo = pesquisa("b_veiculo", pnlVeiculo);
  DBEdit_VeiculoDescricao = nome("DBEdit_VeiculoDescricao", pnlVeiculo, "VEICULO_DESCRICAO");
  consulta(DBEdit7, b_veiculo, &Tela::DBEdit7Exit, &Tela::b_veiculoClick);
  DBEdit_Motorista = edit("DBEdit_Motorista", pnlVeiculo, "CODIGO_MOTORISTA");
  b_motorista = pesquisa("b_motorista", pnlVeiculo);
  DBEdit_MotoristaNome = nome("DBEdit_MotoristaNome", pnlVeiculo, "MOTORISTA_NOME");
  consulta(DBEdit_Motorista, b_motorista, &Tela::DBEdit_MotoristaExit, &Tela::b_motoristaClick);
  DBEdit_Entregador = edit("DBEdit_Entregador", pnlVeiculo, "CODIGO_ENTREGADOR");
  b_entregador = pesquisa("b_entregador", pnlVeiculo);
  DBEdit_EntregadorNome = nome("DBEdit_EntregadorNome", pnlVeiculo, "ENTREGADOR_NOME");
  consulta(DBEdit_Entregador, b_entregador, &Tela::DBEdit_EntregadorExit, &Tela::b_entregadorClick);
  DBEdit_Entregador2 = edit("DBEdit_Entregador2", pnlVeiculo, "CODIGO_ENTREGADOR2");
  b_entregador2 = pesquisa("b_entregador2", pnlVeiculo);
  DBEdit_EntregadorNome2 = nome("DBEdit_EntregadorNome2", pnlVeiculo, "ENTREGADOR_NOME2");
  consulta(DBEdit_Entregador2, b_entregador2, &Tela::DBEdit_Entregador2Exit,
           &Tela::b_entregador2Click);
  pnlPlaca = Painel(this, "pnlPlaca", pnlEsquerdo);
  DBEdit_Placa = edit("DBEdit_Placa", pnlPlaca, "PLACA_VEICULO");
  DBEdit_UF = edit("DBEdit_UF", pnlPlaca, "UF_PLACA");
  DBEdit_Carreta = edit("DBEdit_Carreta", pnlPlaca, "PLACA_CARRETA");
  DBEdit_Carreta2 = edit("DBEdit_Carreta2", pnlPlaca, "PLACA_CARRETA2");
  DBEdit13 = edit("DBEdit13", pnlPlaca, "ID_PESAGEM");
  btn_pesagem = pesquisa("btn_pesagem", pnlPlaca);
  consulta(DBEdit13, btn_pesagem, &Tela::DBEdit13Exit, &Tela::btn_pesagemClick);
  DBEdit_Lacre = edit("DBEdit_Lacre", pnlEsquerdo, "NUMERO_LACRE");
  DBEdit_HorarioLacre = edit("DBEdit_HorarioLacre", pnlEsquerdo, "HORARIO_LACRE");
  DBEdit_Certificado = edit("DBEdit_Certificado", pnlEsquerdo, "NUMERO_CERTIFICADO");
  lblSeloFiscal = rotulo("lblSeloFiscal", pnlEsquerdo, "Selo Fiscal");
  DBEdit_SeloFiscalNumero = edit("DBEdit_SeloFiscalNumero", pnlEsquerdo, "SELO_FISCAL_NUMERO");
  DBEdit_SeloFiscalDigito = edit("DBEdit_SeloFiscalDigito", pnlEsquerdo, "SELO_FISCAL_DIGITO");
  lblSeloFiscalSerie = rotulo("lblSeloFiscalSerie", pnlEsquerdo, "Série");
  DBEdit_SeloFiscalSerie = edit("DBEdit_SeloFiscalSerie", pnlEsquerdo, "SELO_FISCAL_SERIE");

  pnlSetorEntrega = Painel(this, "pnlSetorEntrega", pnlCabecalho);
  DBEdit15 = edit("DBEdit15", pnlSetorEntrega, "CODIGO_SETOR_ENTREGA");
  b_setor_entrega = pesquisa("b_setor_entrega", pnlSetorEntrega);
  DBEdit_DescricaoSetorEntrega =
      nome("DBEdit_DescricaoSetorEntrega", pnlSetorEntrega, "DESCRICAO_SETOR_ENTREGA");
  consulta(DBEdit15, b_setor_entrega, &Tela::DBEdit15Exit, &Tela::b_setor_entregaClick);
  pnlGanchos = Painel(this, "pnlGanchos", pnlCabecalho, 41);
  DBEdit_Gancho = edit("DBEdit_Gancho", pnlGanchos, "QUANTIDADE_GANCHO");
  DBEdit_Pallet = edit("DBEdit_Pallet", pnlGanchos, "QUANTIDADE_PALLET");
  lblProgresso = rotulo("lblProgresso", pnlGanchos, "");
  pnlContainer = Painel(this, "pnlContainer", pnlCabecalho, 45);
  DBEdit_Container = edit("DBEdit_Container", pnlContainer, "NUMERO_CONTAINER");
  DBEdit_LacreAgencia = edit("DBEdit_LacreAgencia", pnlContainer, "NUMERO_LACRE_AGENCIA");
  DBEdit_LacreNavio = edit("DBEdit_LacreNavio", pnlContainer, "LACRE_NAVIO");
  DBEdit_LacreInspecao = edit("DBEdit_LacreInspecao", pnlContainer, "LACRE_INSPECAO");

  grpCredito = make<TGroupBox>(this, "grpCredito", tbsDadosGerais);
  grpCredito->Caption = "Situação do Cliente ";
  pnlVazio = Painel(this, "pnlVazio", tbsDadosGerais);
  // Chooses between typing the weights in the grid and importing them; CheckBox1Click makes the
  // two exclude each other.
  chkImportarPesos = make<TCheckBox>(this, "chkImportarPesos", tbsDadosGerais);
  chkImportarPesos->Caption = "Importar Pesos";
  chkImportarPesos->OnClick = [this](TObject* s) { CheckBox1Click(s); };

  PageControl1 = make<TPageControl>(this, "PageControl1", tbsDadosGerais);
  PageControl1->Height = 310;
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  tbsPedidosSemLeitor = Pagina(this, "tbsPedidosSemLeitor", PageControl1, "Pedidos Sem Leitor");
  tbsPedidoSemLeitorUlvenor =
      Pagina(this, "tbsPedidoSemLeitorUlvenor", PageControl1, "Pedido Sem Leitor");
  // This page and tbsFretesPedidoAutomatico carry the same title on purpose of use: ConfiguraModo
  // shows one or the other, by whether the freight is calculated automatically.
  tbsFretesPedidoManual = Pagina(this, "tbsFretesPedidoManual", PageControl1, "Fretes por Pedido");
  tbsCertificado = Pagina(this, "tbsCertificado", PageControl1, "Certificado Sanitário Nacional");
  pnlCertificadoBotoes = Painel(this, "pnlCertificadoBotoes", tbsCertificado);
  btn_Adiciona = make<TButton>(this, "btn_Adiciona", pnlCertificadoBotoes);
  btn_Adiciona->OnClick = [this](TObject* s) { btn_AdicionaClick(s); };
  btn_excluir = make<TButton>(this, "btn_excluir", pnlCertificadoBotoes);
  btn_excluir->OnClick = [this](TObject* s) { btn_excluirClick(s); };
  DBGrid2 = make<TDBGrid>(this, "DBGrid2", tbsCertificado);
  DBGrid2->PopupMenu = PopupMenu2;
  // One column: leaving the grid is leaving its column.
  DBGrid2->OnExit = [this](TObject* s) { DBGrid2ColExit(s); };
  Adiciona1->OnClick = [this](TObject* s) { btn_AdicionaClick(s); };
  Exclui1->OnClick = [this](TObject* s) { btn_excluirClick(s); };
  tbsFretesPedidoAutomatico =
      Pagina(this, "tbsFretesPedidoAutomatico", PageControl1, "Fretes por Pedido");
  tbsExpedicaoArmazem = Pagina(this, "tbsExpedicaoArmazem", PageControl1, "Expedição Armazém");
  pgcArmazem = make<TPageControl>(this, "pgcArmazem", tbsExpedicaoArmazem);
  tbsPedidos = Pagina(this, "tbsPedidos", pgcArmazem, "Pedidos");
  tbsInconsistencias = Pagina(this, "tbsInconsistencias", pgcArmazem, "Inconsistências");
  btnImportar = make<TButton>(this, "btnImportar", tbsExpedicaoArmazem);
  btnImportar->Caption = "&Importar";
  btnImportar->OnClick = [this](TObject* s) { B_importarClick(s); };
  B_Detalhes = make<TButton>(this, "B_Detalhes", tbsExpedicaoArmazem);
  B_Detalhes->Caption = "&Detalhes";
  B_Detalhes->OnClick = [this](TObject* s) { B_DetalhesClick(s); };
  lblNotaRetorno = rotulo("lblNotaRetorno", tbsExpedicaoArmazem, "Nota Retorno");
  DBEdit_NotaRetorno = edit("DBEdit_NotaRetorno", tbsExpedicaoArmazem, "SEQUENCIAL_NOTA_ENTRADA");
  DBEdit_NotaRetorno->OnExit = [this](TObject* s) { DBEdit_NotaRetornoExit(s); };
  // This field does not go through the shared lookup helper, because its key handler first asks
  // whether the search button is enabled. After an import the note is locked and F3 must do
  // nothing.
  DBEdit_NotaRetorno->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    DBEdit_NotaRetornoKeyDown(s, k, sh);
  };
  b_nota_retorno = pesquisa("b_nota_retorno", tbsExpedicaoArmazem);
  b_nota_retorno->OnClick = [this](TObject* s) { b_nota_retornoClick(s); };
  // Plain edits, not bound ones: number, date and warehouse name are no columns of the romaneio.
  // They are filled by DBEdit_NotaRetornoExit and MostraSituacaoImportacao.
  auto exibe = [this](const char* nome) {
    auto* e = make<TEdit>(this, nome, tbsExpedicaoArmazem);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  edtNumeroNotaRetorno = exibe("edtNumeroNotaRetorno");
  edtEmissaoNotaRetorno = exibe("edtEmissaoNotaRetorno");
  edtArmazem = exibe("edtArmazem");
  tbsTransporte = Pagina(this, "tbsTransporte", PageControl1, "Transporte");
  pgcTransporte = make<TPageControl>(this, "pgcTransporte", tbsTransporte);
  tbsProdutoPredominante =
      Pagina(this, "tbsProdutoPredominante", pgcTransporte, "Produto Predominante");
  DBLookupTipoCarga = make<TDBLookupComboBox>(this, "DBLookupTipoCarga", tbsProdutoPredominante);
  if (ds) DBLookupTipoCarga->bind(ds, "TIPO_CARGA");
  DBEProdPredominante = edit("DBEProdPredominante", tbsProdutoPredominante, "CODIGO_PRODUTO");
  B_ProdPredominante = pesquisa("B_ProdPredominante", tbsProdutoPredominante);
  // The last argument switches the F3 key off for this field; the search opens by its button.
  consulta(DBEProdPredominante, B_ProdPredominante, &Tela::DBEProdPredominanteExit,
           &Tela::B_ProdPredominanteClick, false);
  DBEdit_DescProduto = nome("DBEdit_DescProduto", tbsProdutoPredominante, "DESC_PRODUTO");
  lblNCM = rotulo("lblNCM", tbsProdutoPredominante, "-");
  lblGTIN = rotulo("lblGTIN", tbsProdutoPredominante, "");
  tbsValePedagio = Pagina(this, "tbsValePedagio", pgcTransporte, "Vale Pedágio");
  tbsPagamentoFrete = Pagina(this, "tbsPagamentoFrete", pgcTransporte, "Pagamento Frete");
  tbsRemessaFormacaoLote =
      Pagina(this, "tbsRemessaFormacaoLote", PageControl1, "Remessa Formação Lote");
  btnIncluiRemessaFormacaoLote =
      make<TButton>(this, "btnIncluiRemessaFormacaoLote", tbsRemessaFormacaoLote);
  btnIncluiRemessaFormacaoLote->Caption = "Inclui Remessa Formação Lote";
  btnIncluiRemessaFormacaoLote->OnClick = [this](TObject* s) {
    btnIncluiRemessaFormacaoLoteClick(s);
  };
  btnExcluiRemessaFormacaoLote =
      make<TButton>(this, "btnExcluiRemessaFormacaoLote", tbsRemessaFormacaoLote);
  btnExcluiRemessaFormacaoLote->Caption = "Exclui Remessa Formação Lote";
  btnExcluiRemessaFormacaoLote->OnClick = [this](TObject* s) {
    btnExcluiRemessaFormacaoLoteClick(s);
  };

  pnlFreteTela = Painel(this, "pnlFreteTela", tbsFrete);
  DBEdit_ValorFrete = edit("DBEdit_ValorFrete", pnlFreteTela, "VALOR_FRETE_TABELA");
  DBEdit_ValorDescarga = edit("DBEdit_ValorDescarga", pnlFreteTela, "VALOR_DESCARGA");
  DBEdit_ValorPedagio = edit("DBEdit_ValorPedagio", pnlFreteTela, "VALOR_PEDAGIO");
  DBEdit_ValorSeguro = edit("DBEdit_ValorSeguro", pnlFreteTela, "VALOR_SEGURO");
  btnAlterar = make<TButton>(this, "btnAlterar", pnlFreteTela);
  btnAlterar->Caption = "&Alterar";
  // Called after the pages, panels and toolbar buttons exist, since these functions attach
  // handlers to them and place their own controls on them.
  CriaFrete();
  CriaTabelaFrete();
  CriaPagamentoFrete();
  CriaTransporte();

  // The country is joined with an outer join, so a company without one still yields its parameter
  // row. NVL supplies 3.10 where no note version is stored. The columns are mostly read through
  // ParametroNumero, which turns a missing row into 0.
  Q_Parametros = NovaQuery(
      "Q_Parametros",
      "SELECT P.IMPORTA_PESOS_PEDIDO, P.FECHAMENTO_FRETE_FATURAMENTO, P.CALCULA_FRETE_AUTOMATICO,\n"
      "       P.VALIDAR_TIPO_FRETE_ROMANEIO, P.UTILIZA_CONTROLE_CSN, PA.CODIGO_PAIS,\n"
      "       P.UTILIZA_SELO_FISCAL, P.DESABILITAR_PESAGEM_BALANCAO, P.RETENCAO_ICMS_FRETE,\n"
      "       P.RETENCAO_ICMS_FRETE_ALIQUOTA, P.RETENCAO_ICMS_FRETE_CFOP,\n"
      "       P.INF_NUMERO_LOTE_PRODUTO, NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE,\n"
      "       NVL(P.ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE,\n"
      "       P.LAYOUT_INTEGRACAO\n"
      "  FROM VORTA_VEN.PARAMETROS P, VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS PA\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      "   AND PA.ID_PAIS (+) = E.ID_PAIS");
  // Opened for the company of the invoicing screen, and not for the company stored on the romaneio
  // as Q_Parametros is.
  Q_ParametrosExportacao = NovaQuery("Q_ParametrosExportacao",
                                     "SELECT MASCARA_NUMERO_CONTAINER\n"
                                     "  FROM VORTA_VEN.PARAMETRO_EXPORTACAO\n"
                                     " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  // User names are compared trimmed and in upper case, so different spelling of the same login
  // still finds the employee.
  Q_PermissaoFuncionario =
      NovaQuery("Q_PermissaoFuncionario",
                "SELECT NVL(F.PERMITE_INF_QTDE_GANCHOS_ROMAN, 0) PERMITE_INF_QTDE_GANCHOS_ROMAN,\n"
                "       NVL(F.PERMITE_INF_QTDE_PALLET_ROMAN, 0) PERMITE_INF_QTDE_PALLET_ROMAN\n"
                "  FROM VORTA_RH.FUNCIONARIO F\n"
                " WHERE TRIM(UPPER(F.USERNAME)) = TRIM(UPPER(:USUARIO))");
  // Sorted by identifier because FormShow takes the number of the first row for the romaneio.
  Q_Container = NovaQuery("Q_Container",
                          "SELECT C.NUMERO_CONTAINER\n"
                          "  FROM VORTA_VEN.CONTAINER C, VORTA_VEN.PEDIDO PD\n"
                          " WHERE PD.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n"
                          "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                          " ORDER BY C.ID_CONTAINER");
  Q_TipoCarga = NovaQuery("Q_TipoCarga",
                          "SELECT TIPO_CARGA, TIPO_CARGA || ' - ' || DESCRICAO DESCRICAO\n"
                          "  FROM VORTA_FIS.V_TIPO_CARGA\n"
                          " ORDER BY TIPO_CARGA");
  DS_TipoCarga = make<TDataSource>(this, "DS_TipoCarga");
  DS_TipoCarga->SetDataSet(Q_TipoCarga);
  DBLookupTipoCarga->ListSource = DS_TipoCarga;
  DBLookupTipoCarga->KeyField = "TIPO_CARGA";
  DBLookupTipoCarga->ListField = "DESCRICAO";
  Q_TIpoOperacaoTransportadora =
      NovaQuery("Q_TIpoOperacaoTransportadora",
                "SELECT ID_TIPO_OPERACAO_TRANSP,\n"
                "       CODIGO_INTEGRACAO_MULTICTE || ' - ' || DESCRICAO DESCRICAO\n"
                "  FROM VORTA_VEN.TIPO_OPERACAO_TRANSP\n"
                " ORDER BY CODIGO_INTEGRACAO_MULTICTE");
  DS_TIpoOperacaoTransportadora = make<TDataSource>(this, "DS_TIpoOperacaoTransportadora");
  DS_TIpoOperacaoTransportadora->SetDataSet(Q_TIpoOperacaoTransportadora);
  DBLookupTipoOperacao->ListSource = DS_TIpoOperacaoTransportadora;
  DBLookupTipoOperacao->KeyField = "ID_TIPO_OPERACAO_TRANSP";
  DBLookupTipoOperacao->ListField = "DESCRICAO";
  // Part 1 holds the items with shipping mode B, part 2 the others when the order or the romaneio
  // ships from a warehouse. The two conditions exclude each other, so an item is listed once. The
  // window sums are split by part, so VALOR_TOTAL and the kilogram totals on a row cover its own
  // part and not the whole list.
  Q_Item_Pedido = NovaQuery(
      "Q_Item_Pedido",
      "SELECT /*PRG#4407*/ X.*,\n"
      "       SUM(X.VALOR_ITEM_PEDIDO_FECHAMENTO)\n"
      "         OVER (PARTITION BY X.PARTE, X.SEQUENCIAL_PEDIDO) VALOR_TOTAL_PEDIDO_FECHAMENTO,\n"
      "       SUM(X.VALOR_ITEM_PEDIDO_FECHAMENTO) OVER (PARTITION BY X.PARTE) VALOR_TOTAL,\n"
      "       SUM(NVL(X.QUANTIDADE_PESO, 0)) OVER (PARTITION BY X.PARTE) QUANTIDADE_QUILOS,\n"
      "       SUM(NVL(X.QUANTIDADE_PESO_BRUTO, 0)) OVER (PARTITION BY X.PARTE)\n"
      "         QUANTIDADE_QUILOS_BRUTO\n"
      "  FROM (" +
          ParteItens(1, "IP.MODO_EMBARQUE = 'B'") + "        UNION ALL\n" +
          ParteItens(2,
                     "NVL(IP.MODO_EMBARQUE, ' ') <> 'B'\n"
                     "   AND (P.LOCAL_EXPEDICAO = 'A' OR R.LOCAL_EXPEDICAO IN ('M', 'A'))") +
          "       ) X\n"
          " ORDER BY X.SEQUENCIAL_PEDIDO, X.CODIGO_PRODUTO");
  // The types are set explicitly for the columns that the code sums, compares and formats as
  // numbers, among them the computed ones.
  for (const char* campo : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO",
                            "QUANTIDADE_FATURAR", "CANCELADO", "EXPEDIDO", "QUANTIDADE",
                            "VALOR_ITEM_PEDIDO_FECHAMENTO", "VALOR_TOTAL_PEDIDO_FECHAMENTO",
                            "VALOR_TOTAL", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
    Q_Item_Pedido->SetFieldType(campo, ftFloat);
  Q_Item_Pedido->SetFieldType("DATA_EMISSAO", ftDateTime);
  Upd_Item_Pedido = make<TUpdateSQL>(this, "Upd_Item_Pedido");
  // The billed quantity is written from :QUANTIDADE_EXPEDIDO, so it follows the shipped quantity
  // whatever the row holds in QUANTIDADE_FATURAR. A null EXPEDIDO is stored as 1. Computed columns
  // such as the order total have no place here: they may be changed in the row but are not stored.
  Upd_Item_Pedido->ModifySQL.SetText(
      "UPDATE /*PRG#4407*/ VORTA_VEN.ITEM_PEDIDO\n"
      "   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,\n"
      "       QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
      "       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO,\n"
      "       QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,\n"
      "       EXPEDIDO = NVL(:EXPEDIDO, 1),\n"
      "       NUMERO_LOTE_PRODUTO = :NUMERO_LOTE_PRODUTO,\n"
      "       CANCELADO = :CANCELADO,\n"
      "       ROTULO = :ROTULO,\n"
      "       QUANTIDADE = :QUANTIDADE\n"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  // A post stays in the local buffer until ApplyUpdates sends it through Upd_Item_Pedido.
  // Q_Item_PedidoAfterPost does that at once for each posted row.
  Q_Item_Pedido->CachedUpdates = true;
  Q_Item_Pedido->UpdateObject = Upd_Item_Pedido;
  Q_Item_Pedido->AfterOpen = [this](TDataSet& ds) { Q_Item_PedidoAfterOpen(ds); };
  Q_Item_Pedido->AfterScroll = [this](TDataSet& ds) { Q_Item_PedidoAfterScroll(ds); };
  Q_Item_Pedido->AfterInsert = [this](TDataSet& ds) { Q_Item_PedidoAfterInsert(ds); };
  Q_Item_Pedido->BeforePost = [this](TDataSet& ds) { Q_Item_PedidoBeforePost(ds); };
  Q_Item_Pedido->AfterPost = [this](TDataSet& ds) { Q_Item_PedidoAfterPost(ds); };
  DS_Item_Pedido = make<TDataSource>(this, "DS_Item_Pedido");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);

  // Rows are edited in DBGrid2 and written by the post and delete handlers, independently of
  // saving the romaneio.
  Q_Certificado = NovaQuery("Q_Certificado",
                            "SELECT /*PRG#4407*/ C.*\n"
                            "  FROM VORTA_VEN.ROMANEIO_CERTIFICADO C\n"
                            " WHERE C.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                            " ORDER BY C.ID_ROMANEIO_CERTIFICADO");
  Upd_Certificado = make<TUpdateSQL>(this, "Upd_Certificado");
  Upd_Certificado->InsertSQL.SetText(
      "insert into VORTA_VEN.ROMANEIO_CERTIFICADO (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, "
      "CERTIFICADO_SANITARIO_NACIONAL) values (:ID_ROMANEIO_CERTIFICADO, :SEQUENCIAL_ROMANEIO, "
      ":CERTIFICADO_SANITARIO_NACIONAL)");
  // The key in the WHERE clause is the OLD_ value, so the row is found by what was stored even if
  // the key column itself was changed in the buffer.
  Upd_Certificado->ModifySQL.SetText(
      "update VORTA_VEN.ROMANEIO_CERTIFICADO\n"
      "   set ID_ROMANEIO_CERTIFICADO = :ID_ROMANEIO_CERTIFICADO,\n"
      "       SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,\n"
      "       CERTIFICADO_SANITARIO_NACIONAL = :CERTIFICADO_SANITARIO_NACIONAL\n"
      " where ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO");
  Upd_Certificado->DeleteSQL.SetText(
      "delete from VORTA_VEN.ROMANEIO_CERTIFICADO\n"
      " where ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO\n"
      "   and SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO");
  Q_Certificado->CachedUpdates = true;
  Q_Certificado->UpdateObject = Upd_Certificado;
  Q_Certificado->OnNewRecord = [this](TDataSet& ds) { Q_CertificadoNewRecord(ds); };
  Q_Certificado->BeforePost = [this](TDataSet& ds) { Q_CertificadoBeforePost(ds); };
  Q_Certificado->AfterPost = [this](TDataSet& ds) { Q_CertificadoAfterPost(ds); };
  DS_Certificado = make<TDataSource>(this, "DS_Certificado");
  DS_Certificado->SetDataSet(Q_Certificado);
  DBGrid2->SetDataSource(DS_Certificado);
  TColumn* csn = DBGrid2->AddColumn("CERTIFICADO_SANITARIO_NACIONAL");
  csn->Title.Caption = "CSN";

  grdArmazemPedidos = make<TcxGrid>(this, "grdArmazemPedidos", tbsPedidos);
  // This grid and grdItens share one data source. Moving in either of them moves the cursor of
  // both and runs the scroll handler.
  grdArmazemPedidosDBTableView1 = make<TcxGridDBTableView>(this, "grdArmazemPedidosDBTableView1");
  grdArmazemPedidosDBTableView1->DataController.SetDataSource(DS_Item_Pedido);
  grdArmazemPedidosDBTableView1->OptionsData.Editing = false;
  grdArmazemPedidos->AddLevel(grdArmazemPedidosDBTableView1);
  Coluna(grdArmazemPedidosDBTableView1, "grdArmazemPedidosNUMERO_PEDIDO", "NUMERO_PEDIDO", "Pedido")
      ->SetGroupIndex(0);

  // Names the orders whose box files are imported. Orders in another situation than A are passed
  // over and need no file.
  Q_Pedidos =
      NovaQuery("Q_Pedidos",
                "SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, DATA_EMISSAO, CODIGO_CLIENTE\n"
                "  FROM VORTA_VEN.PEDIDO\n"
                " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                "   AND SITUACAO = 'A'\n"
                " ORDER BY SEQUENCIAL_PEDIDO");
  // The identifier comes from the sequence inside the statement, so the import only fills the
  // other parameters for each box.
  Q_Ins_ItemPedidoLote = NovaQuery(
      "Q_Ins_ItemPedidoLote",
      "INSERT /*PRG#4407*/ INTO VORTA_VEN.ITEM_PEDIDO_LOTE\n"
      "  (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO, NUMERO_CAIXA,\n"
      "   DATA_PRODUCAO, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM)\n"
      "VALUES\n"
      "  (VORTA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, :ID_LOTE, :PESO,\n"
      "   :NUMERO_CAIXA, :DATA_PRODUCAO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_MOVIMENTACAO,\n"
      "   :PESO_EMBALAGEM)");
  Q_Produto = NovaQuery("Q_Produto",
                        "SELECT SEQUENCIAL_PRODUTO FROM VORTA_VEN.PRODUTO\n"
                        " WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO");
  // When an order holds the same product in several items, the import takes the first row this
  // returns.
  Q_ItemPedido = NovaQuery("Q_ItemPedido",
                           "SELECT SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO\n"
                           " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                           "   AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");
  // Marks the order's items as shipped and lets the package recompute them from their boxes. The
  // block ends with its own COMMIT, which also stores the box rows inserted before it in the same
  // transaction. The caller must therefore not count on undoing an order once this has run.
  Q_Atualiza_Item_Pedido = NovaQuery(
      "Q_Atualiza_Item_Pedido",
      "BEGIN\n"
      "  FOR R IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM VORTA_VEN.ITEM_PEDIDO\n"
      "             WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) LOOP\n"
      "    UPDATE VORTA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1\n"
      "     WHERE SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO;\n"
      "    VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(R.SEQUENCIAL_ITEM_PEDIDO);\n"
      "  END LOOP;\n"
      "  COMMIT;\n"
      "END;");
  // Proposes weights from what was ordered. An item ordered by unit ships its ordered quantity and
  // weighs that times the net weight: 10 units of 2.5 kg give 10 and 25 kg. Any other item takes
  // the ordered amount as its weight, with a quantity of 1 if the shipped quantity was 0. The
  // gross weight is then derived from those two by a database function.
  Q_ImportaItensPedido = NovaQuery(
      "Q_ImportaItensPedido",
      "SELECT SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO,\n"
      "       VORTA_VEN.PESO_BRUTO_PRODUTO(SEQUENCIAL_PRODUTO, QUANTIDADE_PESO, 0,\n"
      "                                    NVL(QUANTIDADE_EXPEDIDO, 0)) QUANTIDADE_PESO_BRUTO\n"
      "  FROM (SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO,\n"
      "               PR.CODIGO_PRODUTO,\n"
      "               DECODE(IP.TIPO_UNIDADE_MEDIDA, 'U', IP.QUANTIDADE,\n"
      "                      DECODE(IP.QUANTIDADE_EXPEDIDO, 0, 1, NULL)) QUANTIDADE_EXPEDIDO,\n"
      "               NVL(DECODE(IP.TIPO_UNIDADE_MEDIDA, 'U', PR.PESO_LIQUIDO * IP.QUANTIDADE,\n"
      "                          IP.QUANTIDADE), 0) QUANTIDADE_PESO\n"
      "          FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR\n"
      "         WHERE PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      "           AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "           AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
      " ORDER BY CODIGO_PRODUTO");

  // The outer join keeps the romaneio when it has no warehouse; the description is then empty.
  Q_Romaneio = NovaQuery("Q_Romaneio",
                         "SELECT R.ARQUIVO_IMPORTADO, A.DESCRICAO DESC_ARMAZEM\n"
                         "  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.ARMAZEM_EXPORTACAO A\n"
                         " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                         "   AND A.ID_ARMAZEM_EXPORTACAO (+) = R.ID_ARMAZEM_EXPORTACAO");
  Q_Inconsistencias = NovaQuery("Q_Inconsistencias",
                                "SELECT ID_ROMANEIO_DIVERGENCIA, TIPO, DESCRICAO\n"
                                "  FROM VORTA_VEN.ROMANEIO_DIVERGENCIA\n"
                                " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                " ORDER BY ID_ROMANEIO_DIVERGENCIA");
  DS_Inconsistencias = make<TDataSource>(this, "DS_Inconsistencias");
  DS_Inconsistencias->SetDataSet(Q_Inconsistencias);
  grdInconsistencias = make<TcxGrid>(this, "grdInconsistencias", tbsInconsistencias);
  grdInconsistenciasDBTableView1 = make<TcxGridDBTableView>(this, "grdInconsistenciasDBTableView1");
  grdInconsistenciasDBTableView1->DataController.SetDataSource(DS_Inconsistencias);
  grdInconsistencias->AddLevel(grdInconsistenciasDBTableView1);
  Coluna(grdInconsistenciasDBTableView1, "grdInconsistenciasTIPO", "TIPO", "Tipo");
  Coluna(grdInconsistenciasDBTableView1, "grdInconsistenciasDESCRICAO", "DESCRICAO", "Descrição");
  // Differences of type O stop the warehouse import: ImportaArquivoRetorno runs the final package
  // call only when this list is empty.
  Q_InconsistenciasObrigatorias = NovaQuery("Q_InconsistenciasObrigatorias",
                                            "SELECT ID_ROMANEIO_DIVERGENCIA\n"
                                            "  FROM VORTA_VEN.ROMANEIO_DIVERGENCIA\n"
                                            " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                            "   AND TIPO = 'O'");
  // Undoes an import as a unit of its own, with the COMMIT inside the block.
  Q_DesfazerImportacao =
      NovaQuery("Q_DesfazerImportacao",
                "BEGIN\n"
                "  VORTA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA(p_sequencial_romaneio => "
                ":SEQUENCIAL_ROMANEIO);\n"
                "  COMMIT;\n"
                "END;");
  // One procedure serves two passes. For a line of the file p_valida_totais is 0 and the line's
  // values are filled; for the totals it is 1 and the sums are filled. There is no COMMIT, so what
  // it writes belongs to the transaction of the import.
  Q_ValidaArquivo = NovaQuery("Q_ValidaArquivo",
                              "BEGIN\n"
                              "  VORTA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA(\n"
                              "    p_sequencial_romaneio => :p_sequencial_romaneio,\n"
                              "    p_sequencial_pedido => :p_sequencial_pedido,\n"
                              "    p_quantidade_caracteres => :p_quantidade_caracteres,\n"
                              "    p_codigo_produto => :p_codigo_produto,\n"
                              "    p_quantidade => :p_quantidade,\n"
                              "    p_peso => :p_peso,\n"
                              "    p_codigo_barras => :p_codigo_barras,\n"
                              "    p_linha => :p_linha,\n"
                              "    p_quantidade_expedido => :p_quantidade_expedido,\n"
                              "    p_quantidade_peso => :p_quantidade_peso,\n"
                              "    p_quantidade_nota => :p_quantidade_nota,\n"
                              "    p_peso_nota => :p_peso_nota,\n"
                              "    p_valida_totais => :p_valida_totais,\n"
                              "    p_valida_total_geral => :p_valida_total_geral);\n"
                              "END;");
  // Gives sums by product and order, and beside them the product's sums over all orders. If
  // product A has 10 boxes for one order and 5 for another, the rows show 10 and 5, and both show
  // a total of 15.
  Q_TempRemessaArmazem =
      NovaQuery("Q_TempRemessaArmazem",
                "SELECT T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO, SUM(T.QUANTIDADE) QUANTIDADE,\n"
                "       SUM(T.PESO) PESO,\n"
                "       (SELECT SUM(X.QUANTIDADE) FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM X\n"
                "         WHERE X.CODIGO_PRODUTO = T.CODIGO_PRODUTO) QUANTIDADE_TOTAL,\n"
                "       (SELECT SUM(X.PESO) FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM X\n"
                "         WHERE X.CODIGO_PRODUTO = T.CODIGO_PRODUTO) PESO_TOTAL\n"
                "  FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM T\n"
                " GROUP BY T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO\n"
                " ORDER BY T.CODIGO_PRODUTO, T.SEQUENCIAL_PEDIDO");
  // Tells where each named field stands in a line of the return file, by start position and
  // length. The layout belongs to the warehouse of the romaneio, so without a warehouse or a
  // layout the list is empty and the import refuses to start.
  Q_LayoutRetornoArmazenagem =
      NovaQuery("Q_LayoutRetornoArmazenagem",
                "SELECT C.NOME, C.POSICAO_INICIAL, C.TAMANHO\n"
                "  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.ARMAZEM_EXPORTACAO A,\n"
                "       VORTA_VEN.LAYOUT_IMP_REGISTRO LR, VORTA_VEN.LAYOUT_IMP_CAMPO C\n"
                " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                "   AND A.ID_ARMAZEM_EXPORTACAO = R.ID_ARMAZEM_EXPORTACAO\n"
                "   AND LR.ID_LAYOUT_IMP = A.ID_LAYOUT_INTEGRACAO_RET_FAT\n"
                "   AND C.ID_LAYOUT_IMP_REGISTRO = LR.ID_LAYOUT_IMP_REGISTRO\n"
                " ORDER BY C.POSICAO_INICIAL");

  // The statement is shared with the unit of the lot remittance dialog, so both show the same
  // links.
  Q_ItemPedidoExportacao = NovaQuery("Q_ItemPedidoExportacao", SqlRemessaFormacaoLoteRomaneio());
  DS_ItemPedidoExportacao = make<TDataSource>(this, "DS_ItemPedidoExportacao");
  DS_ItemPedidoExportacao->SetDataSet(Q_ItemPedidoExportacao);
  grdRemessaFormacaoLote = make<TcxGrid>(this, "grdRemessaFormacaoLote", tbsRemessaFormacaoLote);
  grdRemessaFormacaoLoteDBTableView1 =
      make<TcxGridDBTableView>(this, "grdRemessaFormacaoLoteDBTableView1");
  {
    TcxGridDBTableView* v = grdRemessaFormacaoLoteDBTableView1;
    v->DataController.SetDataSource(DS_ItemPedidoExportacao);
    v->DataController.KeyFieldNames = "ID_ITEM_PEDIDO_EXPORTACAO";
    grdRemessaFormacaoLote->AddLevel(v);
    Coluna(v, "grdRemessaFormacaoLotePEDIDO", "PEDIDO", "Pedido:");
    Coluna(v, "grdRemessaFormacaoLoteNFE", "NFE", "NFe");
    Coluna(v, "grdRemessaFormacaoLoteCODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto");
    Coluna(v, "grdRemessaFormacaoLoteDESCRICAO", "DESCRICAO", "Descrição");
    Coluna(v, "grdRemessaFormacaoLoteQUANTIDADE_ENVIADA", "QUANTIDADE_ENVIADA", "Qtde Lote");
    Coluna(v, "grdRemessaFormacaoLoteQUANTIDADE_EXPORTADA", "QUANTIDADE_EXPORTADA",
           "Quantidade Exportado");
  }

  // Totals the items with shipping mode B from stored values. Products sold by the kilogram count
  // by weight and the others by shipped quantity. Unlike the closing value there is no fallback to
  // the ordered amount, so an item not yet shipped adds nothing.
  Q_TotalItem =
      NovaQuery("Q_TotalItem",
                "SELECT /*PRG#4407*/\n"
                "       NVL(SUM(ROUND(CASE WHEN " +
                    std::string(kUnidadeProduto) +
                    " = 'KG'\n"
                    "                          THEN NVL(IP.QUANTIDADE_PESO, 0)\n"
                    "                          ELSE NVL(IP.QUANTIDADE_EXPEDIDO, 0) END\n"
                    "                     * NVL(IP.VALOR_UNITARIO, 0), 2)), 0) VALOR_TOTAL,\n"
                    "       NVL(SUM(IP.QUANTIDADE_PESO), 0) QUANTIDADE_QUILOS,\n"
                    "       NVL(SUM(IP.QUANTIDADE_PESO_BRUTO), 0) QUANTIDADE_QUILOS_BRUTO\n"
                    "  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
                    "  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
                    "  LEFT JOIN VORTA_VEN.PRODUTO PR\n"
                    "    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                    "   AND P.SITUACAO = 'A'\n"
                    "   AND IP.MODO_EMBARQUE = 'B'");
  for (const char* campo : {"VALOR_TOTAL", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
    Q_TotalItem->SetFieldType(campo, ftFloat);
  Q_TotalItem->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("VALOR_TOTAL")->DisplayFormat = ",0.00";
    ds.FieldByName("QUANTIDADE_QUILOS")->DisplayFormat = ",0.000";
    ds.FieldByName("QUANTIDADE_QUILOS_BRUTO")->DisplayFormat = ",0.000";
    // The edits read the values when the rows arrived: show them formatted.
    ds.DisableControls();
    ds.EnableControls();
  };
  DS_TotalItem = make<TDataSource>(this, "DS_TotalItem");
  DS_TotalItem->SetDataSet(Q_TotalItem);

  // Available credit is the limit plus the category's tolerance, less the financial debt and the
  // pending orders. A limit of 10,000 with 5 percent tolerance gives 10,500; debts of 4,000 and
  // pending orders of 3,000 leave 3,500. The last two columns are constants, so that this
  // statement offers the same fields as the replicated one.
  Q_CreditoCliente = NovaQuery(
      "Q_CreditoCliente",
      std::string(
          "SELECT X.*,\n"
          "       X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PEDIDOS_PENDENTES\n"
          "         VALOR_DEBITO_TOTAL,\n"
          "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO\n"
          "         - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL,\n"
          "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO\n"
          "         - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL_EXIBICAO,\n"
          "       ' ' OBSERVACAO_ATUALIZACAO, 1 SITUACAO_ATUALIZACAO\n"
          "  FROM (SELECT\n") +
          kColunasCliente +
          "       NVL(VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0)\n"
          "         * NVL(CP.TOLERANCIA, 0) / 100 VALOR_TOLERANCIA_CTG,\n"
          "       NVL(VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0)\n"
          "         VALOR_CREDITO_TOTAL,\n"
          "       NVL(VORTA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE), 0)\n"
          "         VALOR_DEBITO_FINANCEIRO,\n"
          "       NVL(VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0)\n"
          "         VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
          "       NVL(VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0)\n"
          "         VALOR_DEBITO_PED_EXIBICAO\n" +
          kOrigemCliente + " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X");
  // Reads the credit from the latest history row of the client: the newest update date and, within
  // it, the highest identifier. The value of the focused order is taken off the total debt.
  // Without history the amounts count as 0 and the observation says that the limit is out of date,
  // with situation 0.
  Q_CreditoClienteRPL = NovaQuery(
      "Q_CreditoClienteRPL",
      std::string("SELECT X.*,\n"
                  "       X.VALOR_DISPONIVEL_HISTORICO + X.VALOR_TOLERANCIA_CTG VALOR_DISPONIVEL,\n"
                  "       X.VALOR_DISPONIVEL_HISTORICO + X.VALOR_TOLERANCIA_CTG\n"
                  "         VALOR_DISPONIVEL_EXIBICAO\n"
                  "  FROM (SELECT\n") +
          kColunasCliente +
          "       NVL(H.VALOR_CREDITO_TOTAL, 0) * NVL(CP.TOLERANCIA, 0) / 100\n"
          "         VALOR_TOLERANCIA_CTG,\n"
          "       NVL(H.VALOR_CREDITO_TOTAL, 0) VALOR_CREDITO_TOTAL,\n"
          "       NVL(H.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO,\n"
          "       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
          "       NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PED_EXIBICAO,\n"
          "       NVL(H.VALOR_DEBITO_TOTAL, 0)\n"
          "         - NVL((SELECT SUM(" +
          ValorAtual() +
          ")\n"
          "                  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
          "                  LEFT JOIN VORTA_VEN.PRODUTO PR\n"
          "                    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
          "                 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO), 0)\n"
          "         VALOR_DEBITO_TOTAL,\n"
          "       NVL(H.VALOR_DISPONIVEL, 0) VALOR_DISPONIVEL_HISTORICO,\n"
          "       NVL(H.OBSERVACAO_ATUALIZACAO, 'LIMITE DESATUALIZADO!!!') "
          "OBSERVACAO_ATUALIZACAO,\n"
          "       NVL(H.SITUACAO_ATUALIZACAO, 0) SITUACAO_ATUALIZACAO\n" +
          kOrigemCliente +
          "  LEFT JOIN VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H\n"
          "    ON H.ID_HISTORICO_LIMITE_CREDITO =\n"
          "       (SELECT MAX(H2.ID_HISTORICO_LIMITE_CREDITO)\n"
          "          FROM VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H2\n"
          "         WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
          "           AND H2.DATA_ATUALIZACAO =\n"
          "               (SELECT MAX(H3.DATA_ATUALIZACAO)\n"
          "                  FROM VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H3\n"
          "                 WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))\n"
          " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X");
  // Starts with a placeholder statement, because AbreCreditoCliente puts in the text of one of the
  // two credit queries before opening. The edits stay bound to this one data source whichever is
  // used.
  Q_Credito_Cliente = NovaQuery("Q_Credito_Cliente", "SELECT 1 FROM DUAL");
  // FindField is used instead of FieldByName so that a statement without one of these columns does
  // not raise an error here.
  Q_Credito_Cliente->AfterOpen = [](TDataSet& ds) {
    for (const char* campo :
         {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL",
          "VALOR_CREDITO_TOTAL", "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO",
          "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_PEDIDOS_PENDENTES",
          "VALOR_DEBITO_PED_EXIBICAO"})
      if (TField* f = ds.FindField(campo)) f->DisplayFormat = kFormatoCredito;
    ds.DisableControls();
    ds.EnableControls();
  };
  DS_Credito_Cliente = make<TDataSource>(this, "DS_Credito_Cliente");
  DS_Credito_Cliente->SetDataSet(Q_Credito_Cliente);
  SP_AtualizaHistCreditoCliente = make<TStoredProc>(this, "SP_AtualizaHistCreditoCliente");
  SP_AtualizaHistCreditoCliente->DatabaseName = "Data_Base";
  SP_AtualizaHistCreditoCliente->StoredProcName = "VORTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE";
  SP_AtualizaHistCreditoCliente->Params.CreateParam(ftFloat, "P_CODIGO_CLIENTE", ptInput);
  SP_AtualizaHistCreditoCliente->Params.CreateParam(ftFloat, "P_EMPRESA_LOCAL", ptInput);
  // Goes in as 0 and comes back as 1 when the history was refreshed; AbreCreditoCliente repeats
  // the call up to three times while it is not 1.
  SP_AtualizaHistCreditoCliente->Params.CreateParam(ftFloat, "P_ATUALIZOU", ptInputOutput);

  // Returns one row per order, so a client with several orders appears several times.
  // AbreClienteRomaneio then moves to the client of the focused item.
  Q_Cliente = NovaQuery("Q_Cliente",
                        "SELECT E.TIPO_ENTIDADE, C.TIPO_LIMITE_PEDIDO, P.CODIGO_CLIENTE\n"
                        "  FROM VORTA_VEN.PEDIDO P\n"
                        "  JOIN VORTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                        "  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                        " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                        " ORDER BY P.SEQUENCIAL_PEDIDO");
  Q_Categoria = NovaQuery("Q_Categoria",
                          "SELECT BLOQUEIO_POR_LIMITE, NECESSITA_APROVACAO, SUB_OPERACAO\n"
                          "  FROM VORTA_VEN.CATEGORIA_PEDIDO\n"
                          " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO");
  // Sums the client's other orders of one day. The focused order is excluded because its new value
  // is added separately, and cancelled orders do not count. The date parameter must carry no time
  // part, since it is compared with a truncated date.
  Q_Pedidos_Dia =
      NovaQuery("Q_Pedidos_Dia", "SELECT NVL(SUM(ROUND(" + ValorAtual() +
                                     ", 2)), 0) VALOR_PEDIDOS_DIA\n"
                                     "  FROM VORTA_VEN.PEDIDO P\n"
                                     "  JOIN VORTA_VEN.ITEM_PEDIDO IP\n"
                                     "    ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                                     "  LEFT JOIN VORTA_VEN.PRODUTO PR\n"
                                     "    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                                     " WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
                                     "   AND P.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO\n"
                                     "   AND TRUNC(P.DATA_EMISSAO) = :DATA_EMISSAO\n"
                                     "   AND NVL(P.SITUACAO, ' ') <> 'C'");

  // The credit group: one column for the client, one for its network.
  auto linhaCredito = [this](const char* nome, TPanel* coluna, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, coluna);
    e->bind(DS_Credito_Cliente, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  rotulo("lblLimiteCredito", grpCredito, "Limite Crédito");
  rotulo("lblToleranciaCtg", grpCredito, "Tolerância Categ.");
  rotulo("lblDebito", grpCredito, "Débito");
  rotulo("lblPedidosPendentes", grpCredito, "Pedidos Pendentes");
  rotulo("lblSaldo", grpCredito, "Saldo");
  lblLimitePedido = rotulo("lblLimitePedido", grpCredito, "Limite p/ Pedido");
  // This panel and pnlCreditoRede show largely the same columns and differ in the order limit,
  // which is the client's own here and the highest of the head office there.
  // ExibeCreditoClienteRede shows one of them at a time.
  pnlCreditoCliente = Painel(this, "pnlCreditoCliente", grpCredito);
  pnlCreditoCliente->Caption = "Cliente";
  DBEdit_LimiteCredito =
      linhaCredito("DBEdit_LimiteCredito", pnlCreditoCliente, "VALOR_CREDITO_TOTAL");
  DBEdit_ToleranciaCtg =
      linhaCredito("DBEdit_ToleranciaCtg", pnlCreditoCliente, "VALOR_TOLERANCIA_CTG");
  DBEdit_DebitoFinanceiro =
      linhaCredito("DBEdit_DebitoFinanceiro", pnlCreditoCliente, "VALOR_DEBITO_FINANCEIRO");
  DBEdit_PedidosPendentes =
      linhaCredito("DBEdit_PedidosPendentes", pnlCreditoCliente, "VALOR_DEBITO_PED_EXIBICAO");
  DBEdit_Saldo = linhaCredito("DBEdit_Saldo", pnlCreditoCliente, "VALOR_DISPONIVEL_EXIBICAO");
  DBEdit_LimitePedido =
      linhaCredito("DBEdit_LimitePedido", pnlCreditoCliente, "VALOR_LIMITE_PEDIDO");
  pnlCreditoRede = Painel(this, "pnlCreditoRede", grpCredito);
  pnlCreditoRede->Caption = "Rede";
  DBEdit_LimiteCreditoRede =
      linhaCredito("DBEdit_LimiteCreditoRede", pnlCreditoRede, "VALOR_CREDITO_TOTAL");
  DBEdit_ToleranciaCtgRede =
      linhaCredito("DBEdit_ToleranciaCtgRede", pnlCreditoRede, "VALOR_TOLERANCIA_CTG");
  DBEdit_DebitoFinanceiroRede =
      linhaCredito("DBEdit_DebitoFinanceiroRede", pnlCreditoRede, "VALOR_DEBITO_FINANCEIRO");
  DBEdit_PedidosPendentesRede =
      linhaCredito("DBEdit_PedidosPendentesRede", pnlCreditoRede, "VALOR_DEBITO_PED_EXIBICAO");
  DBEdit_SaldoRede = linhaCredito("DBEdit_SaldoRede", pnlCreditoRede, "VALOR_DISPONIVEL_EXIBICAO");
  DBEdit_LimitePedidoRede =
      linhaCredito("DBEdit_LimitePedidoRede", pnlCreditoRede, "VALOR_LIMITE_PEDIDO_REDE");
  pnlCreditoRede->Hide();

  // The items of the romaneio's orders, grouped by order.
  grdItens = make<TcxGrid>(this, "grdItens", tbsPedidosSemLeitor);
  grdItensDBTableView1 = make<TcxGridDBTableView>(this, "grdItensDBTableView1");
  TcxGridDBTableView* v = grdItensDBTableView1;
  v->DataController.SetDataSource(DS_Item_Pedido);
  // Identifies a row for the grid by the item, since an order or a product can appear in several
  // rows.
  v->DataController.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  grdItens->AddLevel(v);
  auto coluna = [v](const char* nome, const char* campo, const char* titulo, bool edita) {
    TcxGridDBColumn* c = v->CreateColumn(nome);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Options.Editing = edita;
    return c;
  };
  grdItensDBTableView1DESCRICAO_PEDIDO =
      coluna("grdItensDBTableView1DESCRICAO_PEDIDO", "DESCRICAO_PEDIDO", "Pedido", false);
  // The column is hidden because its text already heads each group.
  grdItensDBTableView1DESCRICAO_PEDIDO->Visible = false;
  grdItensDBTableView1DESCRICAO_PEDIDO->SetGroupIndex(0);
  grdItensDBTableView1CODIGO_PRODUTO =
      coluna("grdItensDBTableView1CODIGO_PRODUTO", "CODIGO_PRODUTO", "Produto", false);
  grdItensDBTableView1DESCRICAO =
      coluna("grdItensDBTableView1DESCRICAO", "DESCRICAO", "Descrição", false);
  grdItensDBTableView1CANCELADO =
      coluna("grdItensDBTableView1CANCELADO", "CANCELADO", "Em Falta", true);
  grdItensDBTableView1CANCELADO->Properties.CheckBox = true;
  // The field is numeric, but the check box compares with text values, so 1 and 0 are given as
  // strings.
  grdItensDBTableView1CANCELADO->Properties.ValueChecked = "1";
  grdItensDBTableView1CANCELADO->Properties.ValueUnchecked = "0";
  // Runs on the change itself and not on posting, so the quantities and the label of the row
  // follow the tick before the clerk leaves it.
  grdItensDBTableView1CANCELADO->Properties.OnChange = [this](TObject* s) {
    grdItensDBTableView1CANCELADOPropertiesChange(s);
  };
  // Created read-only; FormShow opens it for typing when a client of the romaneio is a foreign
  // one.
  grdItensDBTableView1NUMERO_LOTE_PRODUTO =
      coluna("grdItensDBTableView1NUMERO_LOTE_PRODUTO", "NUMERO_LOTE_PRODUTO", "Nr. Lote", false);
  grdItensDBTableView1QUANTIDADE_EXPEDIDO =
      coluna("grdItensDBTableView1QUANTIDADE_EXPEDIDO", "QUANTIDADE_EXPEDIDO", "Quantidade", true);
  grdItensDBTableView1QUANTIDADE_PESO =
      coluna("grdItensDBTableView1QUANTIDADE_PESO", "QUANTIDADE_PESO", "Peso", true);
  grdItensDBTableView1CODIGO_UNIDADE_MEDIDA =
      coluna("grdItensDBTableView1CODIGO_UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA", "Und", false);
  grdItensDBTableView1QUANTIDADE_PESO_BRUTO = coluna("grdItensDBTableView1QUANTIDADE_PESO_BRUTO",
                                                     "QUANTIDADE_PESO_BRUTO", "Peso Bruto", false);
  v->OptionsView.Footer = true;
  v->DataController.FooterSummaryItems = {{"QUANTIDADE_EXPEDIDO", skSum, "#,##0.00"},
                                          {"QUANTIDADE_PESO", skSum, "#,##0.000"}};
  btnObterPeso = make<TButton>(this, "btnObterPeso", tbsPedidosSemLeitor);
  btnObterPeso->Caption = "Obter Peso";
  btnObterPeso->Hint = "Obter Peso Líquido da Pesagem Balanção informada";
  btnObterPeso->ShowHint = true;
  // Copies the net weight of the truck weighing into the focused item, as an alternative to typing
  // it.
  btnObterPeso->OnClick = [this](TObject* s) { ObterPesoPesagem(s); };
  lblValorTotal = rotulo("lblValorTotal", tbsPedidosSemLeitor, "Valor Total");
  auto total = [this](const char* nome, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, tbsPedidosSemLeitor);
    e->bind(DS_TotalItem, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  DBEdit_ValorTotal = total("DBEdit_ValorTotal", "VALOR_TOTAL");
  DBEdit_QuantidadeQuilos = total("DBEdit_QuantidadeQuilos", "QUANTIDADE_QUILOS");
  DBEdit_QuantidadeQuilosBruto = total("DBEdit_QuantidadeQuilosBruto", "QUANTIDADE_QUILOS_BRUTO");

  // The no-reader list of the Ulvenor layout: items shipped by weighing,
  // their gross weight typed and their packaging taken off.
  Q_ItensSemLeitorUlvenor = NovaQuery(
      "Q_ItensSemLeitorUlvenor",
      "SELECT IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO,\n"
      "       PR.DESCRICAO DESCRICAO_PRODUTO, IP.TIPO_UNIDADE_MEDIDA,\n"
      "       DECODE(IP.TIPO_UNIDADE_MEDIDA, 'P', 'KG', 'U', 'PC', 'L', 'LT', '-')\n"
      "         DESCRICAO_TIPO_UNIDADE_MEDIDA,\n"
      "       IP.QUANTIDADE QUANTIDADE_PEDIDO, IP.EXPEDIDO,\n"
      "       IP.QUANTIDADE_EXPEDIDO QUANTIDADE_EXPEDIDA, IP.QUANTIDADE_PESO PESO_EXPEDIDO,\n"
      "       NVL(IP.QUANTIDADE_EXPEDIDO, 0) * NVL(EM.PESO, 0) PESO_EMBALAGEM,\n"
      "       NVL(IP.QUANTIDADE_PESO, 0) + NVL(IP.QUANTIDADE_EXPEDIDO, 0) * NVL(EM.PESO, 0)\n"
      "         PESO_BRUTO\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
      "  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      "  LEFT JOIN VORTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "  LEFT JOIN VORTA_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND IP.MODO_EMBARQUE = 'B'\n"
      " ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO");
  // The gross weight shown is built from the stored net weight plus the packaging: 50 kg in 10
  // boxes of 0.2 kg show 52. Q_ItensSemLeitorUlvenorBeforePost takes the same packaging off again
  // when it writes.
  for (const char* campo : {"QUANTIDADE_PEDIDO", "EXPEDIDO", "QUANTIDADE_EXPEDIDA", "PESO_EXPEDIDO",
                            "PESO_EMBALAGEM", "PESO_BRUTO"})
    Q_ItensSemLeitorUlvenor->SetFieldType(campo, ftFloat);
  Q_ItensSemLeitorUlvenor->CachedUpdates = true;  // written by its own statements
  Q_ItensSemLeitorUlvenor->AfterOpen = [](TDataSet& ds) {
    for (const char* campo : {"PESO_EXPEDIDO", "PESO_EMBALAGEM", "PESO_BRUTO"})
      ds.FieldByName(campo)->DisplayFormat = ",0.000";
    ds.FieldByName("QUANTIDADE_EXPEDIDA")->DisplayFormat = ",0";
  };
  // The list mirrors items that exist on the orders, so the grid must not append a row.
  Q_ItensSemLeitorUlvenor->BeforeInsert = [](TDataSet&) { Abort(); };
  // The post handler writes the item with its own statements, and the one after it reopens the
  // list. Nothing is sent through ApplyUpdates.
  Q_ItensSemLeitorUlvenor->BeforePost = [this](TDataSet& ds) {
    Q_ItensSemLeitorUlvenorBeforePost(ds);
  };
  Q_ItensSemLeitorUlvenor->AfterPost = [this](TDataSet& ds) {
    Q_ItensSemLeitorUlvenorAfterPost(ds);
  };
  DS_ItensSemLeitorUlvenor = make<TDataSource>(this, "DS_ItensSemLeitorUlvenor");
  DS_ItensSemLeitorUlvenor->SetDataSet(Q_ItensSemLeitorUlvenor);
  // FormShow gives it its statement, by wrapping the text of the list above in a count.
  Q_VerificaItensSemLeitorUlvenor = NovaQuery("Q_VerificaItensSemLeitorUlvenor", "");
  // The ordered quantities come from the mode B items, split into those ordered by weight and the
  // others. Weight and quantity shipped come from the box rows of the romaneio in separate
  // subqueries. Joining the boxes directly would repeat an item's ordered quantity once per box.
  Q_TotalItensUlvenor = NovaQuery(
      "Q_TotalItensUlvenor",
      "SELECT NVL(SUM(DECODE(IP.TIPO_UNIDADE_MEDIDA, 'P', IP.QUANTIDADE, 0)), 0) QTD_PEDIDO_PESO,\n"
      "       NVL(SUM(DECODE(IP.TIPO_UNIDADE_MEDIDA, 'P', 0, IP.QUANTIDADE)), 0)\n"
      "         QTD_PEDIDO_UNIDADE,\n"
      "       NVL((SELECT SUM(L.PESO) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L,\n"
      "                   VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO PL\n"
      "             WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
      "               AND I.SEQUENCIAL_PEDIDO = PL.SEQUENCIAL_PEDIDO\n"
      "               AND PL.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0) PESO,\n"
      "       NVL((SELECT SUM(L.QUANTIDADE) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L,\n"
      "                   VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO PL\n"
      "             WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
      "               AND I.SEQUENCIAL_PEDIDO = PL.SEQUENCIAL_PEDIDO\n"
      "               AND PL.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0) QUANTIDADE\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
      "  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND IP.MODO_EMBARQUE = 'B'");
  for (const char* campo : {"QTD_PEDIDO_PESO", "QTD_PEDIDO_UNIDADE", "PESO", "QUANTIDADE"})
    Q_TotalItensUlvenor->SetFieldType(campo, ftFloat);
  Q_TotalItensUlvenor->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("QTD_PEDIDO_UNIDADE")->DisplayFormat = ",0";
    ds.FieldByName("QTD_PEDIDO_PESO")->DisplayFormat = ",0.000";
    ds.FieldByName("PESO")->DisplayFormat = ",0.000";
    ds.FieldByName("QUANTIDADE")->DisplayFormat = ",0.00";
    ds.DisableControls();
    ds.EnableControls();
  };
  DS_TotalItensUlvenor = make<TDataSource>(this, "DS_TotalItensUlvenor");
  DS_TotalItensUlvenor->SetDataSet(Q_TotalItensUlvenor);

  grdItensSemLeitorUlvenor =
      make<TcxGrid>(this, "grdItensSemLeitorUlvenor", tbsPedidoSemLeitorUlvenor);
  grdItensSemLeitorUlvenorDBTableView1 =
      make<TcxGridDBTableView>(this, "grdItensSemLeitorUlvenorDBTableView1");
  TcxGridDBTableView* u = grdItensSemLeitorUlvenorDBTableView1;
  u->DataController.SetDataSource(DS_ItensSemLeitorUlvenor);
  u->DataController.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  grdItensSemLeitorUlvenor->AddLevel(u);
  // The two editable columns, gross weight and quantity, are the ones the post handler reads. The
  // net weight and the packaging are derived from them.
  for (auto [campo, titulo, edita] : {std::tuple{"SEQUENCIAL_PEDIDO", "Pedido", false},
                                      std::tuple{"CODIGO_PRODUTO", "Produto", false},
                                      std::tuple{"DESCRICAO_PRODUTO", "Descrição", false},
                                      std::tuple{"DESCRICAO_TIPO_UNIDADE_MEDIDA", "Und.", false},
                                      std::tuple{"QUANTIDADE_PEDIDO", "Qtd. Pedido", false},
                                      std::tuple{"PESO_BRUTO", "Expedido (Kg)", true},
                                      std::tuple{"QUANTIDADE_EXPEDIDA", "Quantidade", true},
                                      std::tuple{"PESO_EMBALAGEM", "Peso Embalagem", false}}) {
    TcxGridDBColumn* c =
        u->CreateColumn(std::string("grdItensSemLeitorUlvenorDBTableView1") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Options.Editing = edita;
  }
  auto totalUlvenor = [this](const char* nome, const char* campo) {
    auto* e = make<TDBEdit>(this, nome, tbsPedidoSemLeitorUlvenor);
    e->bind(DS_TotalItensUlvenor, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  rotulo("lblTotalUlvenor", tbsPedidoSemLeitorUlvenor, "Total");
  rotulo("lblUndUlvenor", tbsPedidoSemLeitorUlvenor, "Und");
  rotulo("lblPesoUlvenor", tbsPedidoSemLeitorUlvenor, "Peso");
  DBEdit_UlvenorQtdPeso = totalUlvenor("DBEdit_UlvenorQtdPeso", "QTD_PEDIDO_PESO");
  DBEdit_UlvenorQtdUnidade = totalUlvenor("DBEdit_UlvenorQtdUnidade", "QTD_PEDIDO_UNIDADE");
  DBEdit_UlvenorPeso = totalUlvenor("DBEdit_UlvenorPeso", "PESO");
  DBEdit_UlvenorQuantidade = totalUlvenor("DBEdit_UlvenorQuantidade", "QUANTIDADE");

  FirstTabField = DBEdit2;
}

TF_Faturamento_Detalhe_Romaneio::~TF_Faturamento_Detalhe_Romaneio() {
  // Only an instance that is still the registered one clears the pointer.
  if (F_Faturamento_Detalhe_Romaneio == this) F_Faturamento_Detalhe_Romaneio = nullptr;
}

// Ties the query to this screen as its owner. The name hides the free function of the same name,
// which is why the methods below write vorta::NovaQuery when they want a short-lived query.
TQuery* TF_Faturamento_Detalhe_Romaneio::NovaQuery(const char* nome, const std::string& sql) {
  return QueryDaTela(this, nome, sql);
}

// A closed or empty parameter query reads as 0, so an option nobody configured counts as switched
// off. The callers rely on this and do not test the query themselves.
double TF_Faturamento_Detalhe_Romaneio::ParametroNumero(const char* campo) const {
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return 0;
  return Q_Parametros->FieldByName(campo)->AsFloat();
}

// Read from a column of the romaneio row, so it is as current as that row.
bool TF_Faturamento_Detalhe_Romaneio::RomaneioTemNotas() const {
  return MainTable->FieldByName("NOTAS_FISCAIS")->AsFloat() > 0;
}

std::string TF_Faturamento_Detalhe_Romaneio::MascaraPlaca(const std::string& uf) {
  // A known state gives the mask with a blank after the letters and anything else the mask without
  // it: SP gives "lll 9a99", an empty state gives "lll9a99". Built once and kept for later calls.
  static const std::set<std::string> kEstados = {
      "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
      "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
  return kEstados.count(uf) ? "lll 9a99" : "lll9a99";
}

// Without masks plates of other formats can be typed. Used for a company whose country code is not
// 55 and for romaneios with a foreign client.
void TF_Faturamento_Detalhe_Romaneio::RemoveMascarasPlaca() {
  for (std::string* m : {&MascaraPlacaVeiculo, &MascaraCarreta, &MascaraCarreta2}) m->clear();
}

// The order of the steps is part of the logic. Parameters are opened before anything that asks
// ParametroNumero, ConfiguraModo runs before the item list because it may write weights, and the
// seal lock comes near the end so that earlier enabling does not undo it. MainTable must stand on
// the romaneio, and the invoicing screen must exist.
void TF_Faturamento_Detalhe_Romaneio::FormShow(TObject* Sender) {
  TQuery* romaneio = MainTable;
  auto campo = [romaneio](const char* nome) { return romaneio->FieldByName(nome); };
  const Variant numero = campo("SEQUENCIAL_ROMANEIO")->Value();
  const Variant empresa = campo("CODIGO_EMPRESA")->Value();

  MascaraPlacaVeiculo = MascaraPlaca(campo("UF_PLACA")->AsString());
  vCodigoModalidadeFrete = campo("CODIGO_MODALIDADE_FRETE")->IsNull()
                               ? 0
                               : campo("CODIGO_MODALIDADE_FRETE")->AsInteger();
  FirstTabField = DBEdit2;
  PageControl1->SetActivePageIndex(0);
  // Taken over as already accepted, so leaving the vehicle field without a change does not look
  // the vehicle up again or rewrite its data.
  vCodigoVeiculoOld = campo("CODIGO_VEICULO")->AsFloat();

  TF_DetailGrid2::FormShow(Sender);

  // Once notes were issued the vehicle, hook and container data may no longer change, so their
  // panels are disabled as a whole.
  const bool semNotas = !RomaneioTemNotas();
  for (TPanel* p : {pnlVeiculo, pnlGanchos, pnlContainer}) p->SetEnabled(semNotas);
  // Importing the warehouse file makes sense for pending romaneios, so the button follows the
  // filter of the invoicing screen.
  btnImportar->SetEnabled(F_Faturamento->cbPendentes->Checked());
  // Makes the first credit reading of this showing refresh the client's history.
  vExecutouAtualizacaoLimiteCredCliente = false;

  Q_Parametros->Close();
  // Closed and opened again at each showing, because the previous romaneio may belong to another
  // company.
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_Parametros->Open();
  Q_ParametrosExportacao->Close();
  Q_ParametrosExportacao->ParamByName("CODIGO_EMPRESA").SetValue(Variant(F_Faturamento->empresa));
  Q_ParametrosExportacao->Open();
  MASK_CNPJ = ValorConfiguracao("MASCARA_CNPJ").AsString();
  Q_Certificado->Close();
  Q_Certificado->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(numero);
  Q_Certificado->Open();

  v_pedido_exportacao = false;
  // A missing parameter row reads as 0 and so takes this branch as well. The flag also stops
  // DBEdit_UFExit from putting a mask back and Q_Item_PedidoBeforePost from computing the gross
  // weight.
  if (ParametroNumero("CODIGO_PAIS") != 55) {
    RemoveMascarasPlaca();
    v_pedido_exportacao = true;
  }
  ConfiguraTipoOperacaoTransportadora();

  // The clients of the romaneio: the limit line's label, and a foreign one
  // makes the romaneio an export whose lot numbers are typed.
  AbreClienteRomaneio();
  // One foreign client among several is enough. The item list may still be closed here, in which
  // case AbreClienteRomaneio stays on the first order's client.
  for (Q_Cliente->First(); !Q_Cliente->Eof(); Q_Cliente->Next())
    if (Q_Cliente->FieldByName("TIPO_ENTIDADE")->AsString() == "E") {
      RemoveMascarasPlaca();
      v_pedido_exportacao = true;
      grdItensDBTableView1NUMERO_LOTE_PRODUTO->Options.Editing = true;
    }

  std::string mascaraContainer =
      Q_ParametrosExportacao->IsEmpty()
          ? ""
          : Q_ParametrosExportacao->FieldByName("MASCARA_NUMERO_CONTAINER")->AsString();
  // An empty setting leaves the mask that was there.
  if (!mascaraContainer.empty()) MascaraContainer = mascaraContainer;

  // With a weighing attached, plate and state belong to the weighing, so they are locked. If the
  // plate is still blank, the exit handler is run to fetch it.
  const bool comPesagem = !campo("ID_PESAGEM")->IsNull();
  DBEdit_Placa->SetEnabled(!comPesagem);
  DBEdit_UF->SetEnabled(!comPesagem);
  if (comPesagem && Trim(campo("PLACA_VEICULO")->AsString()).empty()) DBEdit13Exit(DBEdit13);

  // Sets vRamoAtividade, which picks the no-reader page further down, and may import weights,
  // which the item list opened later has to show.
  ConfiguraModo();
  // Freight comes after the parameters and the mode, since it asks both how to calculate and which
  // grid to use.
  AbreFrete();
  AbrePagamentoFrete();
  AbreValePedagio();

  // If the column is null or cannot be read, the value is 0 and credit is computed from the
  // client's current data instead of the replicated history.
  try {
    vUtilizaLimiteCreditoRpl = BuscaValorCampo("VORTA_VEN.PARAMETROS", "UTILIZA_LIMITE_CREDITO_RPL",
                                               "CODIGO_EMPRESA", EmpresaAtual());
    if (vUtilizaLimiteCreditoRpl.IsNull()) vUtilizaLimiteCreditoRpl = Variant(0);
  } catch (const Exception&) {
    vUtilizaLimiteCreditoRpl = Variant(0);
  }

  // Wraps the list's own statement, so the count covers the same items as the list. The wrapped
  // text keeps :SEQUENCIAL_ROMANEIO, and both parameters must be set before opening.
  Q_VerificaItensSemLeitorUlvenor->SQL.SetText(
      "SELECT COUNT(*) TOTAL, NVL(SUM(DECODE(v.expedido, 1, 1, 0)), 0) TOTAL_EXPEDIDO\n"
      "  FROM (" +
      Q_ItensSemLeitorUlvenor->SQL.Text() +
      ") v\n"
      " WHERE v.sequencial_pedido = :sequencial_pedido");

  // Opening runs the after-open handler, which totals the items, and the scroll handler, which
  // picks the credit column and the editable cells.
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(numero);
  Q_Item_Pedido->Open();
  AtualizaItensSemLeitorUlvenor();
  // Without items there is nothing to import weights for, so both controls disappear.
  const bool temItens = !Q_Item_Pedido->IsEmpty();
  chkImportarPesos->SetVisible(temItens);
  btnImportarPesos->SetVisible(temItens);
  // Brings grid and button in line with the check box, which may keep its state from an earlier
  // showing.
  CheckBox1Click(chkImportarPesos);

  Q_Container->Close();
  Q_Container->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(numero);
  Q_Container->Open();
  // The panel appears when an order has a container, or for the configured country code even
  // without one. The romaneio's number is then set from the first container, or emptied.
  if (!Q_Container->IsEmpty() || ValorConfiguracao("CODIGO_PAIS_EMPRESA").AsString() == "5860") {
    pnlContainer->Show();
    campo("NUMERO_CONTAINER")
        ->SetValue(Q_Container->IsEmpty() ? Variant()
                                          : Q_Container->FieldByName("NUMERO_CONTAINER")->Value());
  } else {
    pnlContainer->Hide();
  }

  // The certificate page and the loading number go together, and neither is offered while the
  // screen works in freight mode.
  const bool csn = ParametroNumero("UTILIZA_CONTROLE_CSN") == 1 && !F_Faturamento->frete;
  tbsCertificado->TabVisible = csn;
  lblCarregamento->SetVisible(csn);
  DBEdit_Carregamento->SetVisible(csn);

  const bool selo = ParametroNumero("UTILIZA_SELO_FISCAL") == 1;
  for (TControl* c : std::initializer_list<TControl*>{lblSeloFiscal, DBEdit_SeloFiscalNumero,
                                                      DBEdit_SeloFiscalDigito, lblSeloFiscalSerie,
                                                      DBEdit_SeloFiscalSerie})
    c->SetVisible(selo);
  if (selo) pnlEsquerdo->Width -= 22;

  // Run once without any typing, so that the carrier's name, the CT-e order field and the
  // transport page match the stored carrier before the pages are counted below.
  DBEdit2Exit(DBEdit2);
  // Needs the open item list, because client, category and order come from the focused item.
  AbreCreditoCliente();

  MostraPaginasInferiores();

  const std::string local = campo("LOCAL_EXPEDICAO")->AsString();
  // Only romaneios shipped from a warehouse, local A or M, have a return file to import.
  tbsExpedicaoArmazem->TabVisible = local == "A" || local == "M";
  if (tbsExpedicaoArmazem->TabVisible) pgcArmazem->SetActivePage(tbsPedidos);
  MostraSituacaoImportacao();
  // Fills the number and date of a stored return note, which are not columns of the romaneio.
  DBEdit_NotaRetornoExit(DBEdit_NotaRetorno);

  TQuery* parametrosFaturamento = F_Faturamento->Q_Parametros;
  // When the plate is asked for at shipping and a weighing is attached, the weighing, plate and
  // state may not be changed here at all.
  const bool solicitaPlaca =
      parametrosFaturamento->Active() && !parametrosFaturamento->IsEmpty() &&
      parametrosFaturamento->FieldByName("SOLICITA_PLACA_EXPEDICAO")->AsFloat() == 1;
  if (solicitaPlaca && comPesagem) {
    for (TControl* c :
         std::initializer_list<TControl*>{DBEdit13, btn_pesagem, DBEdit_Placa, DBEdit_UF}) {
      c->SetEnabled(false);
      c->Color = clMenu;
    }
  }

  usuario = UsuarioAtual();
  // Read for the user logged in now. An employee who is not found gets neither permission.
  Q_PermissaoFuncionario->Close();
  Q_PermissaoFuncionario->ParamByName("USUARIO").SetValue(Variant(usuario));
  Q_PermissaoFuncionario->Open();
  auto permite = [this](const char* coluna) {
    return !Q_PermissaoFuncionario->IsEmpty() &&
           Q_PermissaoFuncionario->FieldByName(coluna)->AsFloat() != 0;
  };
  // Set after ConfiguraModo showed the panel. The colour follows the permission so that the clerk
  // sees which field accepts input.
  DBEdit_Gancho->SetEnabled(permite("PERMITE_INF_QTDE_GANCHOS_ROMAN"));
  DBEdit_Gancho->Color = DBEdit_Gancho->Enabled() ? clWindow : clBtnFace;
  DBEdit_Pallet->SetEnabled(permite("PERMITE_INF_QTDE_PALLET_ROMAN"));
  DBEdit_Pallet->Color = DBEdit_Pallet->Enabled() ? clWindow : clBtnFace;

  // Decided by the product of the focused item when the screen opens, for the whole column.
  grdItensDBTableView1QUANTIDADE_PESO_BRUTO->Options.Editing =
      Q_Item_Pedido->FieldByName("INF_PESO_BRUTO_FECHA_ROMANEIO")->AsFloat() != 0;
  grdItensDBTableView1NUMERO_LOTE_PRODUTO->Visible =
      ParametroNumero("INF_NUMERO_LOTE_PRODUTO") == 1;

  // The no-reader pages: items shipped by weighing.
  tbsPedidosSemLeitor->TabVisible = false;
  tbsPedidoSemLeitorUlvenor->TabVisible = false;
  // The rows are read by index instead of moving the cursor. Scrolling would run the scroll
  // handler for each row and leave the list on another item. The search stops at the first mode B
  // item.
  bool porPesagem = false;
  for (int r = 0; r < Q_Item_Pedido->RecordCount() && !porPesagem; ++r)
    porPesagem = Q_Item_Pedido->RowValue(r, Q_Item_Pedido->FieldByName("MODO_EMBARQUE")->Index())
                     .AsString() == "B";
  if (porPesagem) {
    // The branch text decides which no-reader page is used. In freight mode it was left empty,
    // which leads to the standard page.
    if (vRamoAtividade == "OUTR")
      tbsPedidoSemLeitorUlvenor->TabVisible = true;
    else
      tbsPedidosSemLeitor->TabVisible = true;
    grpCredito->Show();
  }

  // The transport page was switched on or off by DBEdit2Exit, by whether an MDF-e is generated for
  // the carrier.
  if (tbsTransporte->TabVisible) {
    Q_TipoCarga->Close();
    Q_TipoCarga->Open();
    if (!Trim(campo("CODIGO_PRODUTO")->AsString()).empty()) {
      lblNCM->Caption = BuscaNCMProduto(campo("CODIGO_PRODUTO")->Value());
      lblGTIN->Caption =
          BuscaGTINProduto(campo("CODIGO_PRODUTO")->Value(), Variant(F_Faturamento->empresa));
    }
    PreencheDadosTransporte();
  }

  ConfiguraRemessaFormacaoLote();
  MostraPaginasInferiores();
  if (!PageControl1->Visible()) {
    Height -= PageControl1->Height;
    if (pnlContainer->Visible()) Height += pnlContainer->Height;
  }

  DestacaCamposEditaveis();
  DBEdit2Exit(DBEdit2);
  if (DBEdit2->Enabled() && DBEdit2->CanFocus()) DBEdit2->SetFocus();
  if (PageControl1->Visible()) PageControl1->SetActivePage(tbsPedidosSemLeitor);

  // An invoiced romaneio can be neither closed nor reopened.
  btnEncerrar->SetEnabled(campo("DATA_FATURAMENTO")->IsNull());
  // Uses the stored row's seal. It sets the caption of the button, which the statements below read
  // as the state of the romaneio.
  BloqueiaRomaneioLacrado(campo("NUMERO_LACRE")->AsString());
  // For other categories the item columns follow the seal alone. In an indirect export they are
  // also closed once the focused item has an export link, since its quantity is then tied to a
  // note.
  if (Q_Item_Pedido->FieldByName("VENDA_EXPORTACAO_INDIRETA")->AsFloat() != 1) {
    HabilitaColunasItem(btnEncerrar->Caption == "&Fechar Romaneio");
  } else {
    auto exportado = AbreQuery(
        "SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO\n"
        " WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO",
        {{"SEQUENCIAL_ITEM_PEDIDO",
          Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value()}});
    HabilitaColunasItem(exportado->Fields(0)->AsFloat() == 0 &&
                        btnEncerrar->Caption != "&Reabrir Romaneio");
  }
  Application().ProcessMessages();
}

// Splits the screen into its two uses. In invoicing mode the freight pages and buttons go away and
// the weights may be imported; in freight mode credit, hooks and weights import go away. The
// parameters must be open, because automatic or manual freight is read from them.
void TF_Faturamento_Detalhe_Romaneio::ConfiguraModo() {
  const bool modoFrete = F_Faturamento->frete;
  vRamoAtividade.clear();
  if (!modoFrete) {
    pnlGanchos->Show();
    grpCredito->Show();
    tbsFrete->TabVisible = false;
    tbsFretesPedidoManual->TabVisible = false;
    tbsFretesPedidoAutomatico->TabVisible = false;
    btnCalcularFrete->Hide();
    btnFecharFrete->Hide();
    pnlSetorEntrega->Hide();
    // Filled in invoicing mode only; freight mode leaves it empty.
    vRamoAtividade = RamoAtividadeEmpresa(MainTable->FieldByName("CODIGO_EMPRESA")->AsInteger());
    // Writes to the database, which is why this must happen before FormShow opens the item list.
    if (ParametroNumero("IMPORTA_PESOS_PEDIDO") == 1) ImportaPesosPedidos();
    return;
  }
  // Any value other than 0 counts as automatic here, and that choice decides which of the two
  // freight pages is shown.
  const bool automatico = ParametroNumero("CALCULA_FRETE_AUTOMATICO") != 0;
  chkImportarPesos->Hide();
  btnImportarPesos->Hide();
  pnlGanchos->Hide();
  grpCredito->Hide();
  tbsFrete->TabVisible = true;
  tbsFretesPedidoAutomatico->TabVisible = automatico;
  tbsFretesPedidoManual->TabVisible = !automatico;
  btnCalcularFrete->SetVisible(automatico);
  btnFecharFrete->Show();
  pnlSetorEntrega->SetVisible(automatico);
  for (TDBEdit* e :
       {DBEdit_ValorFrete, DBEdit_ValorDescarga, DBEdit_ValorPedagio, DBEdit_ValorSeguro}) {
    // With automatic freight the values come from the carrier's table and are changed through the
    // Alterar dialog, which asks for a permitted user.
    e->ReadOnly = automatico;
    e->Color = automatico ? clBtnFace : clWindow;
  }
  btnAlterar->SetVisible(automatico);
  // Modalities whose freight is not the plant's hide the filler and, typed by
  // hand, lock the freight value.
  const char primeiro = std::to_string(vCodigoModalidadeFrete).front();
  // Works on the first digit of the modality. Digits 1, 2, 4 and 9 hide the filler, 0 and 3 show
  // it, and any other digit leaves both filler and freight value as they are.
  const bool semFreteProprio =
      primeiro == '1' || primeiro == '2' || primeiro == '4' || primeiro == '9';
  if (semFreteProprio || primeiro == '0' || primeiro == '3') {
    pnlVazio->SetVisible(!semFreteProprio);
    if (!automatico) {
      DBEdit_ValorFrete->SetEnabled(!semFreteProprio);
      DBEdit_ValorFrete->Color = semFreteProprio ? clMenu : clWindow;
    }
  }
}

// Must run again whenever a page's visibility changes. With no page left the whole lower control
// disappears and the form shrinks.
void TF_Faturamento_Detalhe_Romaneio::MostraPaginasInferiores() {
  bool algumaVisivel = false;
  for (int i = 0; i < PageControl1->PageCount(); ++i)
    algumaVisivel = algumaVisivel || PageControl1->Pages(i)->TabVisible;
  PageControl1->SetVisible(algumaVisivel);
  AjustaAlturaTela();
}

void TF_Faturamento_Detalhe_Romaneio::AjustaAlturaTela() {
  if (PageControl1->Visible()) {
    // With the pages visible the height is fixed. Without them it is 460 plus the panels that
    // show: hooks (41) and container (45) together give 546.
    Height = 770;
    return;
  }
  Height = 460;
  if (pnlGanchos->Visible()) Height += pnlGanchos->Height;
  if (pnlContainer->Visible()) Height += pnlContainer->Height;
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraRemessaFormacaoLote() {
  // MAX over the categories means that one order of an export lot category is enough. It also
  // yields a row when there is none, which NVL turns into 0.
  auto lote = AbreQuery(
      "SELECT NVL(MAX(CP.VENDA_EXPORTACAO_LOTE), 0) VENDA_EXPORTACAO_LOTE\n"
      "  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP\n"
      " WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO",
      {{"SEQUENCIAL_ROMANEIO", MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
  tbsRemessaFormacaoLote->TabVisible = lote->Fields(0)->AsFloat() == 1;
  if (!tbsRemessaFormacaoLote->TabVisible) return;
  // The grid is filled only when the page is offered; otherwise its query stays as it was.
  AbreRemessaFormacaoLote();
  PageControl1->SetActivePage(tbsRemessaFormacaoLote);
}

void TF_Faturamento_Detalhe_Romaneio::DestacaCamposEditaveis() {
  const bool semNotas = !RomaneioTemNotas();
  // Only direct children of these panels are touched, since the parent is compared and not
  // searched upwards. A control placed on another panel needs that panel in the set.
  const std::set<TWinControl*> paineis = {pnlEsquerdo,  pnlVeiculo,  pnlGanchos,
                                          pnlContainer, pnlRomaneio, pnlPlaca};
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* controle = dynamic_cast<TControl*>(Components(i));
    if (!controle || !paineis.count(controle->Parent())) continue;
    // Edits and lookups change only their colour, while search buttons are really disabled,
    // because a click on one of them would write to the row.
    if (controle->InheritsFrom("TDBEdit") || controle->InheritsFrom("TDBLookupComboBox"))
      controle->Color = semNotas ? clWindow : clMenu;
    else if (controle->InheritsFrom("TSpeedButton"))
      controle->SetEnabled(semNotas);
  }
}

void TF_Faturamento_Detalhe_Romaneio::BloqueiaRomaneioLacrado(const std::string& lacre) {
  // A seal of blanks counts as no seal.
  const bool lacrado = !Trim(lacre).empty();
  for (TWinControl* area : std::initializer_list<TWinControl*>{
           pnlCabecalho, tbsFretesPedidoManual, tbsFretesPedidoAutomatico, tbsCertificado,
           tbsExpedicaoArmazem, tbsPedidos, tbsInconsistencias, tbsRemessaFormacaoLote,
           pnlFreteTela})
    HabilitaControlesMarcados(area, !lacrado, kTagLacrado);
  // The caption also serves as the state: btnEncerrarClick, FormShow and the scroll handler
  // compare its text. Changing the wording here means changing it there too, accelerator sign
  // included.
  btnEncerrar->Caption = lacrado ? "&Reabrir Romaneio" : "&Fechar Romaneio";
  // Unsealed, the freight buttons follow the freight's own rules.
  if (lacrado)
    btnFecharFrete->SetEnabled(false);
  else if (F_Faturamento->frete && Q_Parametros->Active())
    HabilitaBotoesFrete();
  else
    btnFecharFrete->SetEnabled(true);
}

void TF_Faturamento_Detalhe_Romaneio::PageControl1Change(TObject*) {
  // Reopening when the page is entered is needed because AtualizaItensSemLeitorUlvenor does
  // nothing while another page is active.
  if (PageControl1->ActivePage() == tbsPedidoSemLeitorUlvenor) AtualizaItensSemLeitorUlvenor();
  if (PageControl1->ActivePage() != tbsTransporte) return;
  pgcTransporte->SetActivePageIndex(0);
  // Read again on each visit, so cargo types registered in the meantime appear.
  Q_TipoCarga->Close();
  Q_TipoCarga->Open();
}

// ---- header lookups ----------------------------------------------------------------

namespace {

// Blanks count as empty, which suits codes cleared in an edit as well as null columns.
bool Vazio(const Variant& v) { return v.IsNull() || Trim(v.AsString()).empty(); }

// Writes a column of the romaneio only when its value changes, so that a
// lookup that finds what is there already leaves the row as it was.
void Muda(TDataSet* romaneio, const char* nome, const Variant& valor) {
  TField* f = romaneio->FieldByName(nome);
  // Values are compared as text. Only a real difference puts a browsing row into edit state, so
  // leaving a field untouched creates nothing to save.
  if (f->IsNull() && valor.IsNull()) return;
  if (!f->IsNull() && !valor.IsNull() && f->AsString() == valor.AsString()) return;
  if (romaneio->State() == dsBrowse) romaneio->Edit();
  f->SetValue(valor);
}

// A list search: the typed text reaches the query as :wordsearch.
Variant PesquisaLista(const std::string& sql, int coluna) { return PesquisaPalavra(sql, coluna); }

// A grid search by a column and an operator.
Variant PesquisaGrade(const std::string& sql, int coluna, int operador, int colunaPadrao) {
  return PesquisaGlobal2(sql, coluna, pgWordSearch, operador, colunaPadrao);
}

// Joined with the entity, so an employee without one cannot be found through this search. The code
// is the second column, which is the one the callers ask back.
const char* const kPesquisaFuncionario =
    "SELECT f.nome \"Nome\", f.codigo_funcionario \"Código\"\n"
    "  FROM VORTA_RH.funcionario f, vorta_ven.entidade e\n"
    " WHERE e.id_entidade = f.id_entidade\n"
    "   AND f.nome like :wordsearch\n"
    " ORDER BY f.nome";

const char* const kInativada =
    " encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ";

// An entity that exists and is not active; a record without one, or naming
// one that is not registered, has nothing to be inactive.
bool EntidadeInativa(const Variant& entidade) {
  if (entidade.IsNull()) return false;
  // Existence is asked first, so that an entity nobody registered is not reported as inactive.
  auto existe = AbreQuery("SELECT 1 FROM VORTA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID_ENTIDADE",
                          {{"ID_ENTIDADE", entidade}});
  return !existe->IsEmpty() && EntidadeAtiva(entidade) == 0;
}

}  // namespace

void TF_Faturamento_Detalhe_Romaneio::AtualizaExibicaoFrete() {
  // The freight tab follows the new carrier, vehicle or sector.
  AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::AbreTipoCarga() {
  // Opened only if it is closed, so that the lookup does not lose its list each time a carrier is
  // left.
  if (!Q_TipoCarga->Active()) Q_TipoCarga->Open();
}

void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool visivel) {
  lblPedidoCTe->SetVisible(visivel);
  DBEdit_PedidoCTe->SetVisible(visivel);
}

// Tells whether an MDF-e is generated automatically for this transport. The carrier decides first;
// failing that, the carrier registered with the company's own CNPJ is asked.
bool TF_Faturamento_Detalhe_Romaneio::TransportadoraGeraMDFe(const Variant& empresa,
                                                             const Variant& transportadora) {
  const char* const kGera =
      "SELECT NVL(T.MDFE_GERAR, 0) MDFE_GERAR, NVL(T.GERA_MDFE_AUTOMATICO, 0) "
      "GERA_MDFE_AUTOMATICO\n";
  auto gera = [](TQuery& q) {
    // Both flags are needed: generating MDF-e at all and doing so automatically. A carrier that is
    // not found counts as no.
    return !q.IsEmpty() && q.FieldByName("MDFE_GERAR")->AsFloat() == 1 &&
           q.FieldByName("GERA_MDFE_AUTOMATICO")->AsFloat() == 1;
  };
  auto propria = AbreQuery(std::string(kGera) +
                               "  FROM VORTA_VEN.TRANSPORTADORA T\n"
                               " WHERE T.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA",
                           {{"TRANSPORTADORA", transportadora}});
  if (gera(*propria)) return true;
  // A romaneio without a company has no own carrier to ask.
  if (empresa.IsNull() || empresa.AsFloat() <= 0) return false;
  // The company carrying its own goods: the carrier registered with its CNPJ.
  auto daEmpresa = AbreQuery(std::string(kGera) +
                                 "  FROM VORTA_VEN.TRANSPORTADORA T, VORTA_FIS.EMPRESA E\n"
                                 " WHERE E.CODIGO_EMPRESA = :EMPRESA\n"
                                 "   AND T.CGC = E.CGC",
                             {{"EMPRESA", empresa}});
  return gera(*daEmpresa);
}

// Completes the header from the carrier code. The order matters: name first, then the refusal of
// an inactive carrier, then the visibility of the transport page, and last the freight values,
// which depend on the carrier.
void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(TObject*) {
  TDataSet* romaneio = MainTable;
  const Variant transportadora = romaneio->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value();
  bool encontrada = false;
  if (!Vazio(transportadora)) {
    auto q = AbreQuery(
        "SELECT razao_social, NVL(gerar_conhecimento_transporte, 0) "
        "gerar_conhecimento_transporte,\n"
        "       id_entidade\n"
        "  FROM vorta_ven.transportadora\n"
        " WHERE sequencial_transportadora = :transportadora",
        {{"transportadora", transportadora}});
    encontrada = !q->IsEmpty();
    if (encontrada) {
      Muda(romaneio, "RAZAO_SOCIAL", q->FieldByName("RAZAO_SOCIAL")->Value());
      // The name is already in the row when the carrier is refused, so the clerk sees whom the
      // message means. Abort ends the handler silently, before pages and freight follow the
      // refused carrier.
      if (EntidadeInativa(q->FieldByName("ID_ENTIDADE")->Value())) {
        MessageDlg(std::string("Atenção! Essa Transportadora") + kInativada, mtError, {mbOK}, 0);
        Abort();
      }
      // The CT-e order field shows only for carriers that issue a transport document. Hiding it
      // here does not clear a number that was entered.
      ExibePedidoCTe(q->FieldByName("GERAR_CONHECIMENTO_TRANSPORTE")->AsFloat() == 1);
    }
  }
  // An empty or unknown code also removes the CT-e order, because that order belongs to an issuing
  // carrier.
  if (!encontrada) {
    Muda(romaneio, "RAZAO_SOCIAL", Variant());
    Muda(romaneio, "ID_CTE_PEDIDO", Variant());
    ExibePedidoCTe(false);
  }

  // A carrier that was not found does not reach the MDF-e question, so the company's own
  // registration cannot open the page for it.
  tbsTransporte->TabVisible =
      encontrada &&
      TransportadoraGeraMDFe(romaneio->FieldByName("CODIGO_EMPRESA")->Value(), transportadora);
  MostraPaginasInferiores();

  AbreTipoCarga();
  // Proposes cargo type, product and postal codes only where the transport data is going to be
  // shown.
  if (tbsTransporte->TabVisible) PreencheDadosTransporte();
  AtualizaExibicaoFrete();
}

// Checks a changed vehicle and, when driver and deliverer are both blank, fills in the vehicle's
// usual crew. The crew part also runs for an unchanged vehicle, so clearing both names and leaving
// the vehicle field brings the crew back.
void TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit(TObject*) {
  TDataSet* romaneio = MainTable;
  TField* codigo = romaneio->FieldByName("CODIGO_VEICULO");
  if (Vazio(codigo->Value())) {
    Muda(romaneio, "VEICULO_DESCRICAO", Variant());
    // Typing the same vehicle again after clearing it reads it again.
    vCodigoVeiculoOld = 0;
    AtualizaExibicaoFrete();
    return;
  }

  // Compared with the last accepted code, so repeated exits neither query again nor move the
  // focus.
  if (codigo->AsFloat() != vCodigoVeiculoOld) {
    auto eq = AbreQuery(
        "SELECT /*PRG#4407*/ substr(vorta_fro.descricao_equipamento(:codigo),1,30) Descricao , "
        "e.capacidade_carga, e.ativo_inativo \n"
        "  FROM VORTA_FRO.EQUIPAMENTO e\n"
        " WHERE e.codigo_equipamento = :codigo",
        {{"codigo", Variant(static_cast<int64_t>(codigo->AsFloat()))}});
    if (eq->IsEmpty()) {
      MessageDlg("Atenção! Veículo não localizado. Verifique!", mtWarning, {mbOK}, 0);
      Abort();
    }
    if (eq->FieldByName("ATIVO_INATIVO")->AsString() != "A") {
      MessageDlg("Atenção! Veículo encontra-se Inativo no sistema. Verifique!", mtWarning, {mbOK},
                 0);
      Abort();
    }
    // Remembered only once accepted, so that leaving a refused code again
    // refuses it again.
    vCodigoVeiculoOld = codigo->AsFloat();
    Muda(romaneio, "VEICULO_DESCRICAO", eq->FieldByName("DESCRICAO")->Value());
    // The capacity is copied to the romaneio because AtualizaValoresTela compares it with the
    // gross weight when it computes the unloading charge.
    Muda(romaneio, "CAPACIDADE_CARGA", eq->FieldByName("CAPACIDADE_CARGA")->Value());
    AtualizaExibicaoFrete();
    // Moves on to the driver only after a newly accepted vehicle; on an unchanged one the clerk's
    // own tab order stands.
    if (DBEdit_Motorista->CanFocus()) DBEdit_Motorista->SetFocus();
  }

  if (Vazio(romaneio->FieldByName("CODIGO_MOTORISTA")->Value()) &&
      Vazio(romaneio->FieldByName("CODIGO_ENTREGADOR")->Value())) {
    // The vehicle's usual crew fills an empty crew.
    auto equipe = AbreQuery(
        "SELECT NVL(PE.CODIGO_MOTORISTA, 0) CODIGO_MOTORISTA, FM.NOME NOME_MOTORISTA,\n"
        "       NVL(PE.CODIGO_ENTREGADOR, 0) CODIGO_ENTREGADOR, FE.NOME NOME_ENTREGADOR,\n"
        "       NVL(EQ.PLACA_CARRETA, EQ.NUMERO_PLACA) PLACA, EQ.CAPACIDADE_CARGA\n"
        "  FROM VORTA_VEN.PARAMETRO_EQUIPAMENTO PE, VORTA_RH.FUNCIONARIO FM,\n"
        "       VORTA_RH.FUNCIONARIO FE, VORTA_FRO.EQUIPAMENTO EQ\n"
        " WHERE PE.CODIGO_EQUIPAMENTO = :CODIGO\n"
        "   AND FM.CODIGO_FUNCIONARIO (+) = PE.CODIGO_MOTORISTA\n"
        "   AND FE.CODIGO_FUNCIONARIO (+) = PE.CODIGO_ENTREGADOR\n"
        "   AND EQ.CODIGO_EQUIPAMENTO = PE.CODIGO_EQUIPAMENTO",
        {{"CODIGO", Variant(codigo->AsFloat())}});
    // The query turns a missing driver or deliverer into 0, and no row at all gives 0 as well. So
    // 0 stands for "none" in the branches below.
    const double motorista =
        equipe->IsEmpty() ? 0 : equipe->FieldByName("CODIGO_MOTORISTA")->AsFloat();
    const double entregador =
        equipe->IsEmpty() ? 0 : equipe->FieldByName("CODIGO_ENTREGADOR")->AsFloat();
    Variant placa = equipe->IsEmpty() ? Variant() : equipe->FieldByName("PLACA")->Value();
    auto codigoOuVazio = [](double c) { return c == 0 ? Variant() : Variant(c); };
    // Neither is known: the names are emptied too. If the vehicle has no parameter row, the plate
    // is still unknown and is read from the vehicle itself, with a trailer plate preferred over
    // the vehicle's own.
    if (motorista == 0 && entregador == 0) {
      for (const char* c :
           {"CODIGO_MOTORISTA", "MOTORISTA_NOME", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME"})
        Muda(romaneio, c, Variant());
      if (equipe->IsEmpty())
        placa = AbreQuery(
                    "SELECT NVL(PLACA_CARRETA, NUMERO_PLACA) PLACA FROM VORTA_FRO.EQUIPAMENTO\n"
                    " WHERE CODIGO_EQUIPAMENTO = :CODIGO",
                    {{"CODIGO", Variant(codigo->AsFloat())}})
                    ->Fields(0)
                    ->Value();
    } else if (entregador == 0) {
      // The handlers are called after the codes are set, because they read the row to find the
      // name and refuse an employee whose entity is inactive.
      Muda(romaneio, "CODIGO_MOTORISTA", Variant(motorista));
      DBEdit_MotoristaExit(DBEdit_Motorista);
      Muda(romaneio, "CODIGO_ENTREGADOR", Variant());
      DBEdit_EntregadorExit(DBEdit_Entregador);
      Muda(romaneio, "ENTREGADOR_NOME", Variant());
    } else {
      Muda(romaneio, "CODIGO_MOTORISTA", codigoOuVazio(motorista));
      DBEdit_MotoristaExit(DBEdit_Motorista);
      Muda(romaneio, "CODIGO_ENTREGADOR", codigoOuVazio(entregador));
      DBEdit_EntregadorExit(DBEdit_Entregador);
    }
    // A plate already typed or taken from a weighing is kept.
    if (Vazio(romaneio->FieldByName("PLACA_VEICULO")->Value()) && !Vazio(placa))
      Muda(romaneio, "PLACA_VEICULO", placa);
  }
  AtualizaExibicaoFrete();
}

// Shared by driver and both deliverers, which differ in the two column names and in the word for
// the message. An unknown code keeps the code but empties the name.
void TF_Faturamento_Detalhe_Romaneio::NomeFuncionario(const char* codigo, const char* nome,
                                                      const char* quem) {
  TDataSet* romaneio = MainTable;
  const Variant valor = romaneio->FieldByName(codigo)->Value();
  Variant encontrado;
  Variant entidade;
  if (!Vazio(valor)) {
    auto q = AbreQuery(
        "SELECT NOME, ID_ENTIDADE FROM VORTA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO",
        {{"CODIGO", valor}});
    if (!q->IsEmpty()) {
      encontrado = q->FieldByName("NOME")->Value();
      entidade = q->FieldByName("ID_ENTIDADE")->Value();
    }
  }
  // Written before the refusal, so an inactive employee is still shown by name. The entity is
  // asked only when an employee was found.
  Muda(romaneio, nome, encontrado);
  if (!Vazio(encontrado) && EntidadeInativa(entidade)) {
    MessageDlg(std::string("Atenção! Esse ") + quem + kInativada, mtError, {mbOK}, 0);
    Abort();
  }
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_MotoristaExit(TObject*) {
  NomeFuncionario("CODIGO_MOTORISTA", "MOTORISTA_NOME", "Motorista");
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_EntregadorExit(TObject*) {
  NomeFuncionario("CODIGO_ENTREGADOR", "ENTREGADOR_NOME", "Entregador 1");
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_Entregador2Exit(TObject*) {
  NomeFuncionario("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", "Entregador 2");
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit(TObject*) {
  TDataSet* romaneio = MainTable;
  // Outside editing the sector cannot have been changed here, so a plain exit must not query or
  // touch the row.
  if (romaneio->State() != dsEdit && romaneio->State() != dsInsert) return;
  const Variant codigo = romaneio->FieldByName("CODIGO_SETOR_ENTREGA")->Value();
  Variant id;
  Variant descricao;
  if (!Vazio(codigo)) {
    auto q = AbreQuery(
        "SELECT id_setor_entrega, descricao FROM vorta_ven.setor_entrega\n"
        " WHERE codigo_setor_entrega = :codigo",
        {{"codigo", codigo}});
    if (!q->IsEmpty()) {
      id = q->FieldByName("ID_SETOR_ENTREGA")->Value();
      descricao = q->FieldByName("DESCRICAO")->Value();
    }
  }
  // Both columns are written even when nothing was found, so an unknown code leaves no identifier
  // of an earlier sector behind. The price table is chosen by that identifier.
  Muda(romaneio, "ID_SETOR_ENTREGA", id);
  Muda(romaneio, "DESCRICAO_SETOR_ENTREGA", descricao);
  AtualizaExibicaoFrete();
}

// Makes the weighing the source of plate and state. Without a weighing both fields are given back
// for typing.
void TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit(TObject*) {
  TDataSet* romaneio = MainTable;
  const Variant pesagem = romaneio->FieldByName("ID_PESAGEM")->Value();
  if (Vazio(pesagem)) {
    DBEdit_Placa->SetEnabled(true);
    DBEdit_UF->SetEnabled(true);
    return;
  }
  // An empty text means accepted; otherwise it is the message to show. The cursor goes back to the
  // field, but nothing is aborted, so a caller such as FormShow goes on.
  const std::string recusa =
      ValidaPesagemRomaneio(romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value(), pesagem);
  if (!recusa.empty()) {
    MessageDlg(recusa, mtWarning, {mbOK}, 0);
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
    return;
  }
  auto q = AbreQuery(
      "SELECT placa, uf_placa FROM vorta_pec.pesagem\n"
      " WHERE id_pesagem = :id_pesagem AND nvl(cancelado,0) = 0",
      {{"id_pesagem", pesagem}});
  // A cancelled weighing gives no row and is treated like one without a plate.
  const Variant placa = q->IsEmpty() ? Variant() : q->FieldByName("PLACA")->Value();
  if (Vazio(placa)) {
    MessageDlg("Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!",
               mtWarning, {mbOK}, 0);
    Abort();
  }
  const Variant uf = q->FieldByName("UF_PLACA")->Value();
  Muda(romaneio, "PLACA_VEICULO", placa);
  Muda(romaneio, "UF_PLACA", uf);
  DBEdit_Placa->SetEnabled(false);
  // The state stays open for typing when the weighing has none, since the plate's mask depends on
  // it.
  DBEdit_UF->SetEnabled(Vazio(uf));
  // The state was written by code and not left by the clerk, so the mask has to be renewed by
  // hand.
  DBEdit_UFExit(DBEdit_UF);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_UFExit(TObject*) {
  // A romaneio marked as export keeps its free plates whatever the state.
  if (!v_pedido_exportacao)
    MascaraPlacaVeiculo = MascaraPlaca(Trim(MainTable->FieldByName("UF_PLACA")->AsString()));
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraTipoOperacaoTransportadora() {
  // With the integration off, the query stays closed and the field is hidden, so the lookup has no
  // list to offer.
  const bool multiCTe = ParametroNumero("ATIVAR_INTEGRACAO_MULTI_CTE") == 1;
  Q_TIpoOperacaoTransportadora->Close();
  if (multiCTe) Q_TIpoOperacaoTransportadora->Open();
  lblTipoOperacao->SetVisible(multiCTe);
  DBLookupTipoOperacao->SetVisible(multiCTe);
}

// Proposes defaults from the invoicing parameters and fills only what is still empty, so nothing
// the clerk chose is replaced. It can therefore be called on each carrier exit.
void TF_Faturamento_Detalhe_Romaneio::PreencheDadosTransporte() {
  TQuery* parametros = F_Faturamento->Q_Parametros;
  if (!parametros->Active() || parametros->IsEmpty()) return;
  TDataSet* romaneio = MainTable;
  auto vazio = [romaneio](const char* nome) { return Vazio(romaneio->FieldByName(nome)->Value()); };

  const Variant tipoCarga = parametros->FieldByName("TIPO_CARGA")->Value();
  if (!Vazio(tipoCarga) && vazio("TIPO_CARGA")) {
    // The list is opened before the value is set, so the lookup can show its description.
    AbreTipoCarga();
    Muda(romaneio, "TIPO_CARGA", tipoCarga);
  }

  const Variant produto = parametros->FieldByName("SEQ_PRODUTO_PREDOMINANTE")->Value();
  if (!Vazio(produto) && vazio("CODIGO_PRODUTO")) {
    // The parameter holds the product's sequence number while the edit works with its code, so the
    // code is looked up. The exit handler then adds description, NCM and GTIN.
    Muda(romaneio, "CODIGO_PRODUTO",
         BuscaValorCampo("VORTA_VEN.PRODUTO", "CODIGO_PRODUTO", "SEQUENCIAL_PRODUTO", produto));
    Muda(romaneio, "SQ_PRODUTO_PREDOMINANTE", produto);
    DBEProdPredominanteExit(DBEProdPredominante);
  }

  // The postal codes are proposed only where the company asked for it; cargo type and product
  // above do not depend on this option.
  if (parametros->FieldByName("PREENCHER_CEP_AUTOMATICAMENTE")->AsFloat() != 1) return;
  if (vazio("CEP_INICIAL") && !vazio("PRODUTO_PREDOMINANTE_CEP"))
    Muda(romaneio, "CEP_INICIAL", romaneio->FieldByName("PRODUTO_PREDOMINANTE_CEP")->Value());
  if (vazio("CEP_FINAL")) {
    // The first client to be unloaded: the order loaded first.
    auto cliente = AbreQuery(
        "SELECT CL.CEP FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL\n"
        " WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        "   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
        "   AND PD.ORDEM_CARREGAMENTO IS NOT NULL\n"
        " ORDER BY PD.ORDEM_CARREGAMENTO, PD.SEQUENCIAL_PEDIDO",
        {{"SEQUENCIAL_ROMANEIO", romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
    if (!cliente->IsEmpty() && !cliente->Fields(0)->IsNull())
      Muda(romaneio, "CEP_FINAL", cliente->Fields(0)->Value());
  }
}

// Keeps code, sequence number and description of the predominant product in step, since the screen
// edits the code.
void TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit(TObject*) {
  TDataSet* romaneio = MainTable;
  const Variant codigo = romaneio->FieldByName("CODIGO_PRODUTO")->Value();
  if (Vazio(codigo)) {
    // A removed product leaves the romaneio without one.
    Muda(romaneio, "SQ_PRODUTO_PREDOMINANTE", Variant());
    Muda(romaneio, "DESC_PRODUTO", Variant());
    return;
  }
  auto q = AbreQuery(
      "SELECT SEQUENCIAL_PRODUTO, DESCRICAO FROM VORTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO",
      {{"CODIGO", codigo}});
  if (q->IsEmpty()) {
    MessageDlg("Produto não encontrado. Por favor, verifique!", mtError, {mbOK}, 0);
    // An unknown code is removed entirely, so no half product remains in the row. The cursor
    // returns to the field before Abort leaves the handler.
    for (const char* c : {"CODIGO_PRODUTO", "DESC_PRODUTO", "SQ_PRODUTO_PREDOMINANTE"})
      Muda(romaneio, c, Variant());
    lblNCM->Caption = "-";
    lblGTIN->Caption = "";
    if (DBEProdPredominante->CanFocus()) DBEProdPredominante->SetFocus();
    Abort();
  }
  Muda(romaneio, "DESC_PRODUTO", q->FieldByName("DESCRICAO")->Value());
  Muda(romaneio, "SQ_PRODUTO_PREDOMINANTE", q->FieldByName("SEQUENCIAL_PRODUTO")->Value());
  lblNCM->Caption = BuscaNCMProduto(codigo);
  lblGTIN->Caption = BuscaGTINProduto(codigo, Variant(F_Faturamento->empresa));
}

std::string TF_Faturamento_Detalhe_Romaneio::BuscaNCMProduto(const Variant& codigo) {
  // MAX returns a row even when nothing matches, and a product without a classification is
  // filtered out before the join result is used.
  auto q = AbreQuery(
      "SELECT NVL(MAX(CF.CODIGO_NCM), '') CODIGO_NCM\n"
      "  FROM VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF\n"
      " WHERE P.CODIGO_PRODUTO = :CODIGO\n"
      "   AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) > 0\n"
      "   AND CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL",
      {{"CODIGO", codigo}});
  return q->IsEmpty() ? "" : q->Fields(0)->AsString();
}

// Three sources in order of preference: the bar code of the product's material, then the lowest
// product EAN inside a homologated range, then the lowest EAN of nature M. Codes of standard UI
// are passed over in all three. NVL moves on only when a source yields null.
std::string TF_Faturamento_Detalhe_Romaneio::BuscaGTINProduto(const Variant& codigo,
                                                              const Variant& empresa) {
  // A bound of a homologated range: the contract followed by the product
  // number padded to the standard's length.
  auto limite = [](const char* faixa) {
    // With a contract of 78912345, a standard of 13 and a range start of 45, the padding is 13 - 8
    // = 5 digits and the bound is 7891234500045. Contract and number then compare as text of equal
    // length with the EAN, whose length is tested beside it.
    return std::string("EH.CONTRATO || LPAD(TO_CHAR(EH.") + faixa +
           "), EH.PADRAO - LENGTH(EH.CONTRATO), '0')";
  };
  auto q = AbreQuery(
      "SELECT /*DB# 9944*/ NVL(\n"
      "  (SELECT MAX(M.CODIGO_BARRA) FROM VORTA_VEN.PRODUTO P, VORTA_MAT.MATERIAL M\n"
      "    WHERE P.CODIGO_PRODUTO = :CODIGO\n"
      "      AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      "      AND M.TIPO = 'M'\n"
      "      AND NVL(M.PADRAO_CODIGO_BARRA, ' ') <> 'UI'),\n"
      "  NVL((SELECT MIN(TRIM(PE.CODIGO_EAN))\n"
      "         FROM VORTA_VEN.PRODUTO_EAN PE, VORTA_MAT.EAN_HOMOLOGADO EH\n"
      "        WHERE PE.CODIGO_EMPRESA = :EMPRESA\n"
      "          AND PE.CODIGO_PRODUTO = VORTA.SO_NUMERO(:CODIGO)\n"
      "          AND NVL(PE.PADRAO_CODIGO_BARRA, ' ') <> 'UI'\n"
      "          AND PE.NATUREZA = 'P'\n"
      "          AND EH.PADRAO - LENGTH(EH.CONTRATO) BETWEEN 1 AND 6\n"
      "          AND LENGTH(TRIM(PE.CODIGO_EAN)) = EH.PADRAO\n"
      "          AND TRIM(PE.CODIGO_EAN) BETWEEN " +
          limite("FAIXA_PRODUTO_INICIAL") + " AND " + limite("FAIXA_PRODUTO_FINAL") +
          "),\n"
          "      (SELECT MIN(TRIM(PE.CODIGO_EAN)) FROM VORTA_VEN.PRODUTO_EAN PE\n"
          "        WHERE PE.CODIGO_EMPRESA = :EMPRESA\n"
          "          AND PE.CODIGO_PRODUTO = VORTA.SO_NUMERO(:CODIGO)\n"
          "          AND NVL(PE.PADRAO_CODIGO_BARRA, ' ') <> 'UI'\n"
          "          AND PE.NATUREZA = 'M'))) EAN\n"
          "  FROM DUAL",
      {{"CODIGO", Variant(Trim(codigo.AsString()))}, {"EMPRESA", empresa}});
  // No code found in any source gives an empty text for the label.
  return q->FieldByName("EAN")->AsString();
}

// Treats a search result like a typed code: it is written to the row and the exit handler
// completes it. A cancelled search returns null and leaves the field as it was.
void TF_Faturamento_Detalhe_Romaneio::GravaPesquisa(
    const Variant& valor, const char* campo, TDBEdit* edit,
    void (TF_Faturamento_Detalhe_Romaneio::*saida)(TObject*)) {
  if (valor.IsNull()) return;
  Muda(MainTable, campo, valor);
  (this->*saida)(edit);
}

// Column 2, the code, is what comes back; the name in column 1 is what the clerk searches by.
void TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick(TObject*) {
  GravaPesquisa(PesquisaLista("SELECT /*PRG#4407*/ t.Razao_Social \"Razão Social\", "
                              "t.Sequencial_Transportadora \"Código\"\n"
                              "  FROM VORTA_VEN.Transportadora t, vorta_ven.entidade e\n"
                              " WHERE e.id_entidade = t.id_entidade\n"
                              "   AND  t.razao_social like :wordsearch \n"
                              " ORDER BY t.razao_social",
                              2),
                "SEQUENCIAL_TRANSPORTADORA", DBEdit2,
                &TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit);
}

// DISTINCT and the outer joins keep a vehicle in the list once per driver found, also when it has
// no parameter row. Inactive vehicles are left out, in line with the refusal in DBEdit7Exit.
void TF_Faturamento_Detalhe_Romaneio::b_veiculoClick(TObject*) {
  GravaPesquisa(
      PesquisaGrade(
          "SELECT DISTINCT SUBSTR(VORTA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) "
          "\"Descrição\",\n"
          "       E.CODIGO_EQUIPAMENTO \"Código\", REPLACE(E.NUMERO_PLACA, '-', ' ') \"Placa\",\n"
          "       F.NOME \"Motorista\", DECODE(E.CONDICAO, 'P', 'Próprio', 'Terceiro') "
          "\"Transporte\"\n"
          "  FROM VORTA_FRO.EQUIPAMENTO E, VORTA_VEN.PARAMETRO_EQUIPAMENTO PE,\n"
          "       VORTA_RH.FUNCIONARIO F\n"
          " WHERE E.ATIVO_INATIVO = 'A'\n"
          "   AND PE.CODIGO_EQUIPAMENTO (+) = E.CODIGO_EQUIPAMENTO\n"
          "   AND F.CODIGO_FUNCIONARIO (+) = PE.CODIGO_MOTORISTA",
          2, 3, 1),
      "CODIGO_VEICULO", DBEdit7, &TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit);
}

// The three crew searches use the same statement and differ only in the column they fill and the
// handler that completes it.
void TF_Faturamento_Detalhe_Romaneio::b_motoristaClick(TObject*) {
  GravaPesquisa(PesquisaLista(kPesquisaFuncionario, 2), "CODIGO_MOTORISTA", DBEdit_Motorista,
                &TF_Faturamento_Detalhe_Romaneio::DBEdit_MotoristaExit);
}

void TF_Faturamento_Detalhe_Romaneio::b_entregadorClick(TObject*) {
  GravaPesquisa(PesquisaLista(kPesquisaFuncionario, 2), "CODIGO_ENTREGADOR", DBEdit_Entregador,
                &TF_Faturamento_Detalhe_Romaneio::DBEdit_EntregadorExit);
}

void TF_Faturamento_Detalhe_Romaneio::b_entregador2Click(TObject*) {
  GravaPesquisa(PesquisaLista(kPesquisaFuncionario, 2), "CODIGO_ENTREGADOR2", DBEdit_Entregador2,
                &TF_Faturamento_Detalhe_Romaneio::DBEdit_Entregador2Exit);
}

void TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick(TObject*) {
  GravaPesquisa(PesquisaLista("SELECT /*PRG #4407*/ descricao \"Descrição\", "
                              "codigo_setor_entrega \"Código\"\n"
                              "  FROM VORTA_VEN.setor_entrega\n"
                              " WHERE  descricao like :wordsearch \n"
                              " ORDER BY descricao",
                              2),
                "CODIGO_SETOR_ENTREGA", DBEdit15, &TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit);
}

// Offers weighings of the romaneio's company that have a tare and a category and are not
// cancelled. What is picked still goes through ValidaPesagemRomaneio in the exit handler.
void TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick(TObject*) {
  // The company is the romaneio's own number, never typed text.
  const std::string empresa =
      std::to_string(static_cast<int64_t>(MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat()));
  GravaPesquisa(PesquisaGrade("SELECT /*PRG #7918*/ P.PLACA \"Placa\", P.UF_PLACA \"UF\",\n"
                              "       P.ID_PESAGEM \"Pesagem\", P.DATA_PESO_TARA \"Data Pesagem "
                              "Tara\",\n"
                              "       P.OBSERVACAO \"Observação\"\n"
                              "  FROM VORTA_PEC.PESAGEM P\n"
                              " WHERE P.CODIGO_EMPRESA = " +
                                  empresa +
                                  "\n"
                                  "   AND P.ID_CATEGORIA_PESAGEM IS NOT NULL\n"
                                  "   AND NVL(P.TARA, 0) > 0\n"
                                  "   AND NVL(P.CANCELADO, 0) = 0\n"
                                  "   AND P.DATA_CRIACAO BETWEEN TRUNC(SYSDATE) - 3 AND "
                                  "TRUNC(SYSDATE)\n"
                                  " ORDER BY P.DATA_CRIACAO DESC",
                              3, 3, 1),
                "ID_PESAGEM", DBEdit13, &TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit);
}

void TF_Faturamento_Detalhe_Romaneio::B_ProdPredominanteClick(TObject*) {
  // This search has the code in its first column, unlike the carrier and crew searches.
  const Variant codigo = PesquisaGrade(
      "SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\" FROM VORTA_VEN.PRODUTO", 1, 1, 2);
  if (codigo.IsNull()) return;
  Muda(MainTable, "SQ_PRODUTO_PREDOMINANTE",
       BuscaValorCampo("VORTA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", codigo));
  GravaPesquisa(codigo, "CODIGO_PRODUTO", DBEProdPredominante,
                &TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit);
}

// A named entry for the columns that closing and reopening switch, resting on the same helper that
// scrolling uses.
void TF_Faturamento_Detalhe_Romaneio::ColunasItensEditaveis(bool Editaveis) {
  HabilitaColunasItem(Editaveis);
}

// Applies when the integration layout is T and a route is stored on the romaneio; then carrier and
// driver are required. It aborts, so callers run it before they change anything.
void TF_Faturamento_Detalhe_Romaneio::ConsisteMonitoramentoViagem() {
  if (Q_Parametros->IsEmpty() || Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString() != "T")
    return;
  if (Trim(MainTable->FieldByName("POLYLINE_ROTEIRIZADOR")->AsString()).empty()) return;
  // Reads the edit's text, so a code just typed counts even if the row does not hold it yet.
  if (Trim(DBEdit2->Text()).empty()) {
    MessageDlg(
        "Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de "
        "Viagens Trafegus!",
        mtWarning, {mbOK}, 0);
    Abort();
  }
  if (Trim(DBEdit_Motorista->Text()).empty()) {
    MessageDlg(
        "Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de "
        "Viagens Trafegus!",
        mtWarning, {mbOK}, 0);
    Abort();
  }
}

// Post fills the local buffer, ApplyUpdates sends it and CommitUpdates drops the pending marks.
// Edit follows because the screen works on a row in edit state, and the handlers after this expect
// it.
void TF_Faturamento_Detalhe_Romaneio::GravaRomaneioAgora() {
  MainTable->Post();
  MainTable->ApplyUpdates();
  MainTable->CommitUpdates();
  MainTable->Edit();
}

// One button closes or reopens, by the caption that BloqueiaRomaneioLacrado set. The screen is
// brought back in line with the stored seal both after success and after a refusal.
void TF_Faturamento_Detalhe_Romaneio::btnEncerrarClick(TObject*) {
  F_Faturamento->grava_romaneio = true;
  // The lock follows the seal as stored, not a seal typed for a closing that
  // was refused or not confirmed: the clerk must still be able to correct the
  // items the closing refused.
  auto cauda = [this] {
    BloqueiaRomaneioLacrado(BuscaValorCampo("VORTA_VEN.ROMANEIO", "NUMERO_LACRE",
                                            "SEQUENCIAL_ROMANEIO",
                                            MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value())
                                .AsString());
    ColunasItensEditaveis(btnEncerrar->Caption == "&Fechar Romaneio");
  };
  try {
    if (btnEncerrar->Caption == "&Reabrir Romaneio")
      ReabreRomaneio();
    else
      FechaRomaneio();
  } catch (...) {
    // Refusals leave as exceptions too, since Abort is one, so the lock is renewed here before
    // passing them on.
    cauda();
    throw;
  }
  cauda();
}

namespace {

// Runs the writes of a closing or a reopening in one transaction. On failure
// the item list is read again, so that it shows what is stored, and the
// romaneio fields the action changed get their values back.
template <class Escrita>
void EmTransacao(TQuery* romaneio, TQuery* itens, const std::vector<const char*>& campos,
                 Escrita escrita) {
  // The fields' values are taken before any write, because a rollback undoes the database but not
  // the row in memory.
  std::vector<Variant> antes;
  for (const char* c : campos) antes.push_back(romaneio->FieldByName(c)->Value());
  TDatabase* banco = romaneio->Database();
  // If a transaction is already open it is joined, and committing or rolling back is left to
  // whoever opened it.
  const bool propria = !banco->InTransaction();
  if (propria) banco->StartTransaction();
  try {
    escrita();
    if (propria) banco->Commit();
  } catch (...) {
    if (propria && banco->InTransaction()) banco->Rollback();
    // A half-edited item has to be cancelled before the pending updates can be thrown away and the
    // list read again.
    if (itens->State() == dsEdit || itens->State() == dsInsert) itens->Cancel();
    itens->CancelUpdates();
    // The position is remembered by row number, so the clerk stays at the item the message was
    // about. It is restored only if the list still has that many rows.
    const int linha = itens->RecNo();
    itens->Close();
    itens->Open();
    if (linha > 0 && linha <= itens->RecordCount()) itens->SetRecNo(linha);
    if (romaneio->State() != dsEdit) romaneio->Edit();
    for (size_t i = 0; i < campos.size(); ++i) romaneio->FieldByName(campos[i])->SetValue(antes[i]);
    throw;
  }
}

}  // namespace

// Validates and releases the romaneio. The questions that can refuse without touching data come
// first; the item checks and the writes run inside one transaction, so a refusal at the fifth item
// also undoes the first four.
void TF_Faturamento_Detalhe_Romaneio::FechaRomaneio() {
  if (MessageDlg("Deseja fechar o Romaneio? ", mtConfirmation, mbYesNo, 0) != mrYes) return;
  // Moving the focus away makes the seal typed just now reach the field, which the next test
  // reads.
  if (ActiveControl() == DBEdit_Lacre) DBEdit_HorarioLacre->SetFocus();
  TQuery* romaneio = MainTable;
  if (Trim(romaneio->FieldByName("NUMERO_LACRE")->AsString()).empty()) {
    MessageDlg("Atenção! É necessário informar o número do lacre!", mtError, {mbOK}, 0);
    Abort();
  }
  ConsisteMonitoramentoViagem();

  // Taken again from the row, as the clerk may have changed the modality since the screen opened.
  vCodigoModalidadeFrete = romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  // A reference, not a copy: the closing sets the freight mode of the invoicing screen itself. It
  // is true only if the company closes freight at invoicing, and then for modality 0, or for
  // modality 3 when the freight is charged to the client.
  bool& frete = F_Faturamento->frete;
  frete = false;
  TQuery* parametros = F_Faturamento->Q_Parametros;
  if (parametros->Active() && !parametros->IsEmpty() &&
      parametros->FieldByName("FECHAMENTO_FRETE_FATURAMENTO")->AsFloat() == 1) {
    if (vCodigoModalidadeFrete == 0)
      frete = true;
    else if (vCodigoModalidadeFrete == 3)
      frete = F_Faturamento->cobrarFreteCliente(
          romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  }
  // Called after the mode and modality were set, because the buttons and columns depend on them.
  HabilitaBotoesFrete();
  // Where the freight must be closed, the romaneio cannot be sealed before it. The closing date is
  // the proof.
  if (F_Faturamento->grava_romaneio && frete &&
      romaneio->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull()) {
    MessageDlg(
        "Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!",
        mtWarning, {mbOK}, 0);
    Abort();
  }
  // A closed or empty parameter query leaves the weight test off.
  const bool consistePeso = parametros->Active() && !parametros->IsEmpty() &&
                            parametros->FieldByName("CONSISTE_EXPED_PESO_LIQUIDO")->AsFloat() == 1;

  TQuery* itens = Q_Item_Pedido;
  // A pending item edit is posted first, so the loop reads what the clerk typed and the limits are
  // applied to it.
  if (itens->State() == dsEdit || itens->State() == dsInsert) itens->Post();
  auto campo = [itens](const char* nome) { return itens->FieldByName(nome); };
  // Names the product of the current row, so it must be called while the cursor stands on the
  // faulty item. Abort leaves the loop and makes EmTransacao roll back.
  auto recusa = [&](const std::string& texto) {
    MessageDlg(texto + campo("CODIGO_PRODUTO")->AsString() + " - " + campo("DESCRICAO")->AsString(),
               mtError, {mbOK}, 0);
    Abort();
  };
  auto fecha = [&] {
    for (itens->First(); !itens->Eof(); itens->Next()) {
      const bool cancelado = campo("CANCELADO")->AsFloat() == 1;
      const double peso = campo("QUANTIDADE_PESO")->AsFloat();
      const double quantidade = campo("QUANTIDADE_EXPEDIDO")->AsFloat();
      // Items marked as missing may have neither weight nor quantity; all others need both.
      if (peso == 0 && !cancelado) recusa("Atenção! Informe o Peso para o Produto ");
      if (quantidade == 0 && !cancelado) recusa("Atenção! Informe a Quantidade para o Produto ");
      if (consistePeso) {
        const double pesoProduto = campo("PESO_LIQUIDO")->AsFloat();
        if (pesoProduto == 0) recusa("Atenção! Informe o Peso Líquido para o Produto ");
        // The zero test before this keeps the division valid. With 105 kg and 10 kg per unit, 10.5
        // units are expected: 10 or 11 pass, 9 is off by 1.5 and is refused. The message rounds
        // the expected quantity up, since 10.5 + 0.4999 gives 11, while an exact 10 stays 10.
        const double prevista = peso / pesoProduto;
        if (std::fabs(quantidade - prevista) > 1) {
          MessageDlg("Atenção! Quantidade x Peso divergente. Pedido: " +
                         campo("NUMERO_PEDIDO")->AsString() + ", Produto " +
                         campo("CODIGO_PRODUTO")->AsString() + " - " +
                         campo("DESCRICAO")->AsString() + ". Quantidade Prevista " +
                         FloatToStr(RoundHalfEven(prevista + 0.4999, 0)) +
                         " quantidade informada " + FloatToStr(RoundHalfEven(quantidade, 2)),
                     mtError, {mbOK}, 0);
          Abort();
        }
      }
      // A missing item is closed as shipped with quantity 0, so it neither bills nor keeps the
      // order waiting. The original quantity stays in its own column for a reopening.
      if (cancelado) {
        itens->Edit();
        campo("ROTULO")->SetAsString("CANCELADO");
        campo("EXPEDIDO")->SetValue(Variant(1));
        campo("QUANTIDADE")->SetValue(Variant(0));
        itens->Post();
      }
    }

    // The release date comes from the server's clock and is stored before the second loop. Posting
    // the items sends each of them at once, inside the same transaction.
    if (romaneio->State() != dsEdit) romaneio->Edit();
    romaneio->FieldByName("DATA_LIBERACAO_FATURAMENTO")->SetValue(Variant(DataHoraServidor()));
    romaneio->FieldByName("USUARIO_LIBERACAO_FATURAMENTO")->SetAsString(UsuarioAtual());
    GravaRomaneioAgora();

    // Marks the mode B items with a quantity as shipped. Missing items were already handled in the
    // first loop, which had to finish first so that no item is marked while a later one may still
    // be refused.
    for (itens->First(); !itens->Eof(); itens->Next()) {
      if (campo("QUANTIDADE_EXPEDIDO")->AsFloat() > 0 &&
          campo("MODO_EMBARQUE")->AsString() == "B" && campo("CANCELADO")->AsFloat() != 1) {
        itens->Edit();
        campo("EXPEDIDO")->SetValue(Variant(1));
        itens->Post();
      }
    }
  };
  // The two fields named here are the ones the writes change, so these get their old values back
  // if anything fails.
  EmTransacao(romaneio, itens, {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO"},
              fecha);
}

// Undoes the closing: release data and seal are cleared and the items count as not shipped again.
// Orders that were invoiced forbid it, and that is asked from the database rather than from the
// open lists.
void TF_Faturamento_Detalhe_Romaneio::ReabreRomaneio() {
  if (MessageDlg("Deseja reabrir o romaneio? ", mtConfirmation, mbYesNo, 0) != mrYes) return;
  TQuery* romaneio = MainTable;
  auto faturados = AbreQuery(
      "SELECT COUNT(*) QTD_PEDIDOS FROM VORTA_VEN.PEDIDO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND DATA_FATURAMENTO IS NOT NULL",
      {{"SEQUENCIAL_ROMANEIO", romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
  if (faturados->FieldByName("QTD_PEDIDOS")->AsFloat() > 0) {
    MessageDlg("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!", mtError,
               {mbOK}, 0);
    Abort();
  }
  TQuery* itens = Q_Item_Pedido;
  auto campo = [itens](const char* nome) { return itens->FieldByName(nome); };
  auto reabre = [&] {
    // The seal is cleared with the release data, because a stored seal is what locks the screen.
    // It is among the fields restored on failure.
    if (romaneio->State() != dsEdit) romaneio->Edit();
    for (const char* c :
         {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO", "NUMERO_LACRE"})
      romaneio->FieldByName(c)->Clear();
    if (itens->State() == dsEdit || itens->State() == dsInsert) itens->Post();
    for (itens->First(); !itens->Eof(); itens->Next()) {
      itens->Edit();
      // Missing items of mode B get their ordered quantity back from QUANTIDADE_ORIGINAL and lose
      // the label. The tick itself stays, so the clerk has to remove it if the item is to ship
      // after all.
      if (campo("CANCELADO")->AsFloat() == 1 && campo("MODO_EMBARQUE")->AsString() == "B") {
        campo("ROTULO")->Clear();
        campo("QUANTIDADE")->SetValue(campo("QUANTIDADE_ORIGINAL")->Value());
      }
      campo("EXPEDIDO")->SetValue(Variant(0));
      itens->Post();
    }
    // The romaneio is saved after the items, but in the same transaction, so the seal does not
    // disappear while items are still closed.
    GravaRomaneioAgora();
  };
  EmTransacao(romaneio, itens,
              {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO", "NUMERO_LACRE"},
              reabre);
}

// Gathers what is pending on the pages before the inherited save. All refusals come first, so a
// save that is not allowed has posted nothing.
void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TObject* Sender) {
  ConsisteMonitoramentoViagem();
  TQuery* romaneio = MainTable;
  // The modality as it stands on the screen, also when the clerk changed it.
  vCodigoModalidadeFrete = romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  // Only the first digit is looked at, 0 or 3. For those, driver, vehicle and carrier are required
  // when the company validates the freight type.
  const char modalidade = std::to_string(vCodigoModalidadeFrete).front();
  if (ParametroNumero("VALIDAR_TIPO_FRETE_ROMANEIO") == 1 &&
      (modalidade == '0' || modalidade == '3')) {
    for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"}) {
      if (romaneio->FieldByName(c)->AsFloat() != 0) continue;
      Application().MessageBox(
          "Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\rNeste caso, os "
          "campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!",
          "Atenção", MB_ICONWARNING | MB_OK);
      Abort();
    }
  }
  // The invoicing screen's romaneio checks hold a real save to its detail rules.
  F_Faturamento->grava_romaneio = true;

  // A certificate still being typed is posted, and one whose number was emptied is deleted.
  // Posting a blank one would be cancelled by its own handler with an Abort, which would stop the
  // save too.
  if (Q_Certificado->Active()) {
    if (!Q_Certificado->IsEmpty() &&
        Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty())
      btn_excluirClick(this);  // a stored row whose number was cleared goes at once
    if (Q_Certificado->State() == dsEdit || Q_Certificado->State() == dsInsert)
      Q_Certificado->Post();
  }
  // The item is posted only when its page is the active one; the post applies the credit limits
  // and may refuse, which also stops the save.
  if (PageControl1->ActivePage() == tbsPedidosSemLeitor &&
      (Q_Item_Pedido->State() == dsEdit || Q_Item_Pedido->State() == dsInsert))
    Q_Item_Pedido->Post();

  // The base class saves the romaneio itself; certificates and items were already stored by their
  // own handlers.
  TF_DetailGrid2::B_GravaClick(Sender);
}

// ---- sanitary certificates ------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick(TObject*) {
  // An empty new row is already the row to type in; posting it to append
  // another would only discard it.
  const bool vazia =
      Q_Certificado->State() == dsInsert &&
      Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty();
  // Appending posts a row being edited first, so a typed certificate is stored before the next one
  // starts.
  if (!vazia) Q_Certificado->Append();
  if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
  DBGrid2->SetSelectedIndex(0);
}

void TF_Faturamento_Detalhe_Romaneio::btn_excluirClick(TObject*) {
  if (Q_Certificado->IsEmpty()) {
    Application().MessageBox("Não existe nenhum registro para ser excluído!", ".:: Advertência ::.",
                             MB_ICONWARNING | MB_OK);
    return;
  }
  // Asked before the delete, because the state changes with it. A row that was never posted has
  // nothing in the database to remove.
  const bool gravado = Q_Certificado->State() != dsInsert;
  Q_Certificado->Delete();
  if (!gravado) return;
  // Sends the delete at once, so it stands even if the clerk later leaves without saving the
  // romaneio.
  Q_Certificado->ApplyUpdates();
  Q_Certificado->CommitUpdates();
}

// Keeps a blank row ready after a number was typed, so several certificates can be entered one
// after the other. An empty row is not posted, since the handler before posting would cancel it
// and abort.
void TF_Faturamento_Detalhe_Romaneio::DBGrid2ColExit(TObject*) {
  const TDataSetState estado = Q_Certificado->State();
  if ((estado == dsEdit || estado == dsInsert) &&
      !Trim(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty())
    Q_Certificado->Post();
  if (Q_Certificado->State() != dsInsert) Q_Certificado->Append();
  DBGrid2->SetSelectedIndex(0);
}

// The identifier is drawn as soon as the row is opened, so a row that is discarded leaves a gap in
// the sequence.
void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoNewRecord(TDataSet& DataSet) {
  DataSet.FieldByName("ID_ROMANEIO_CERTIFICADO")
      ->SetValue(Variant(ProximoSequencial("VORTA_VEN.SQ_ROMANEIO_CERTIFICADO")));
  DataSet.FieldByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
}

// A certificate without a number is discarded instead of stored. Abort is needed after the cancel
// so that the post does not go on with a row that is gone.
void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoBeforePost(TDataSet& DataSet) {
  if (!Trim(DataSet.FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString()).empty()) return;
  DataSet.Cancel();
  Abort();
}

void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoAfterPost(TDataSet&) {
  // One row at a time goes to the database, so the pending list holds no more than the row just
  // posted.
  Q_Certificado->ApplyUpdates();
  Q_Certificado->CommitUpdates();
}

void TF_Faturamento_Detalhe_Romaneio::FormKeyPress(TObject* Sender, TChar& Key) {
  // Enter at the last column of the certificate grid opens the next certificate.
  if (Key == 13 && ActiveControl() == DBGrid2 && PageControl1->ActivePage() == tbsCertificado &&
      DBGrid2->SelectedIndex() == DBGrid2->ColumnCount() - 1)
    btn_AdicionaClick(DBGrid2);
  // The base handler runs last and still receives the Enter key.
  TF_DetailGrid2::FormKeyPress(Sender, Key);
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // Nothing is posted when the closing was refused by the base class, because the clerk goes on
  // editing.
  if (Action == caNone) return;
  // Posting stores the item immediately and runs the credit limits, so an open edit is not lost by
  // closing the window.
  if (Q_Item_Pedido->State() == dsEdit || Q_Item_Pedido->State() == dsInsert) Q_Item_Pedido->Post();
}

double TF_Faturamento_Detalhe_Romaneio::NumeroRomaneio() const {
  return MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
}

// Runs the after-open and scroll handlers again, so totals and credit follow what an import
// changed.
void TF_Faturamento_Detalhe_Romaneio::ReabreItens() {
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
  Q_Item_Pedido->Open();
}

// ---- weights import ----------------------------------------------------------------

namespace {

// A box file's numbers: "," decimal and "." thousands, whatever the
// library's settings are at the time.
double NumeroCaixa(const std::string& texto) {
  // Dots are dropped and the comma becomes the library's own separator: "1.234,56" turns into
  // 1234.56. A text that still is no number raises the conversion error the import reports with
  // file and row.
  std::string limpo;
  for (char c : texto)
    if (c != '.') limpo += c == ',' ? DefaultFormatSettings().DecimalSeparator : c;
  return StrToFloat(limpo);
}

// One box as read from its file. Product and item stay null until they are matched with the
// database, and a null item is what makes the import refuse.
struct LinhaCaixa {
  double pedido = 0;
  std::string codigoProduto;
  double peso = 0, pesoEmbalagem = 0, quantidade = 0;
  std::string numeroCaixa, idLote;
  TDateTime producao;
  Variant produto, item;
};

// Raises EConvertError on a field that is not a number or a date.
LinhaCaixa LeLinhaCaixa(const std::string& linha) {
  // Fields stand at fixed positions counted from 1, and the blanks around them are dropped.
  auto campo = [&linha](int posicao, int tamanho) { return Trim(Copy(linha, posicao, tamanho)); };
  LinhaCaixa l;
  l.pedido = StrToInt(campo(1, 6));
  // The box number is stored in two pieces, 8 characters at position 8 and 3 at position 17,
  // joined only when the first is not all zeros.
  const std::string caixa1 = campo(8, 8), caixa2 = campo(17, 3);
  l.codigoProduto = campo(29, 4);
  const std::string pesoTexto = campo(39, 8);
  l.peso = NumeroCaixa(pesoTexto);
  l.pesoEmbalagem = NumeroCaixa(campo(48, 7));
  l.quantidade = NumeroCaixa(campo(56, 3));
  const std::string ano = campo(63, 4), mes = campo(67, 2), dia = campo(69, 2);
  // The file gives hours and minutes but no seconds, so these are 0. A part that is no number or
  // an impossible date raises an error for the whole row.
  l.producao = EncodeDateTime(StrToInt(ano), StrToInt(mes), StrToInt(dia), StrToInt(campo(72, 2)),
                              StrToInt(campo(74, 2)), 0, 0);
  // A box without a number of its own is named after its product and weight.
  l.numeroCaixa = caixa1 == "00000000" ? "9" + FormatFloat("0000", StrToInt(l.codigoProduto)) +
                                             Copy(FormatFloat("0000000", l.peso * 1000), 1, 6)
                                       : caixa1 + caixa2;
  // Joins box number, product, weight and date. Weight text "0012,345" contributes "0012" and
  // "345", which leaves out its fifth character, the separator. A box named from product 123 and
  // 12.345 kg is "9" + "0123" + "001234", the last being the first six digits of "0012345".
  l.idLote = l.numeroCaixa + "000000000" + l.codigoProduto + Copy(pesoTexto, 1, 4) +
             Copy(pesoTexto, 6, 8) + "0" + Copy(ano, 3, 2) + mes + dia;
  return l;
}

// The lines of a text file without their line breaks; a final line break
// does not start another line.
std::vector<std::string> LinhasArquivo(const std::string& texto) {
  // Splits at the line feed and removes a carriage return before it, so files with either kind of
  // line break read alike. Blank rows inside the text are kept, which keeps the row numbers in
  // messages right.
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string linha = texto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(linha);
    inicio = fim + 1;
  }
  return linhas;
}

}  // namespace

// While importing is ticked the grid cannot be typed in, so typed weights and imported ones do not
// mix.
void TF_Faturamento_Detalhe_Romaneio::CheckBox1Click(TObject*) {
  const bool importa = chkImportarPesos->Checked();
  grdItensDBTableView1->OptionsData.Editing = !importa;
  btnImportarPesos->SetEnabled(importa);
}

// Imports one box file per approved order in three steps: find all files, read and match all rows,
// then write. The first two change nothing in the database, so a file that is absent or a row that
// cannot be read stops the import with nothing written.
void TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick(TObject*) {
  Q_Pedidos->Close();
  Q_Pedidos->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
  Q_Pedidos->Open();
  lblProgresso->Caption = "Buscando arquivos...";
  // Lets the window repaint, since the work below keeps it busy and the progress text would
  // otherwise not appear.
  Application().ProcessMessages();

  struct Arquivo {
    double pedido;
    std::string nome, caminho;
    std::vector<LinhaCaixa> linhas;
  };
  std::vector<Arquivo> arquivos;
  // Order 1234 is expected as 001234.EXP in the temporary folder. One absent file refuses the
  // import for all orders.
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
    const double pedido = Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    const std::string numero = FormatFloat("000000", pedido);
    const std::string nome = numero + ".EXP";
    const std::string caminho = Folders::TempFolder() + nome;
    if (!FileExists(caminho)) {
      MessageDlg("Arquivo: (" + numero + ".EXP) para importação não Encontrado!!!", mtError,
                 {mbOK});
      lblProgresso->Caption = "Erro na Busca de Arquivos...";
      Abort();
    }
    arquivos.push_back({pedido, nome, caminho, {}});
  }

  lblProgresso->Caption = "Importando dados do arquivo...";
  // Every line is read and matched to its order item before anything is
  // written: a box row without its item would be lost weight, and a file
  // refused halfway would leave the orders half imported.
  for (Arquivo& arquivo : arquivos) {
    const std::vector<std::string> linhas = LinhasArquivo(ReadFileText(arquivo.caminho));
    // The index starts at 0 and the message counts from 1, so the number shown is that of the row
    // in the file. Blank rows are skipped but still counted.
    for (size_t n = 0; n < linhas.size(); ++n) {
      if (Trim(linhas[n]).empty()) continue;
      const std::string onde = "Arquivo " + arquivo.nome + ", linha " + std::to_string(n + 1);
      LinhaCaixa linha;
      try {
        linha = LeLinhaCaixa(linhas[n]);
      } catch (const EConvertError& e) {
        lblProgresso->Caption = "";
        throw Exception(onde + ": " + e.Message());
      }
      // Leading zeros of the product code disappear in the conversion, as the search goes by
      // number.
      Q_Produto->Close();
      Q_Produto->ParamByName("CODIGO_PRODUTO").SetAsFloat(StrToInt(linha.codigoProduto));
      Q_Produto->Open();
      if (!Q_Produto->IsEmpty()) {
        linha.produto = Q_Produto->FieldByName("SEQUENCIAL_PRODUTO")->Value();
        Q_ItemPedido->Close();
        // The order is taken from the row itself and not from the file's name.
        Q_ItemPedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(linha.pedido);
        Q_ItemPedido->ParamByName("SEQUENCIAL_PRODUTO").SetValue(linha.produto);
        Q_ItemPedido->Open();
        if (!Q_ItemPedido->IsEmpty())
          linha.item = Q_ItemPedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
      }
      // Covers both an unknown product and a product that is not on the order.
      if (linha.item.IsNull()) {
        lblProgresso->Caption = "";
        throw Exception(onde + ": produto " + linha.codigoProduto + " não encontrado no pedido " +
                        FormatFloat("0", linha.pedido) + ".");
      }
      arquivo.linhas.push_back(std::move(linha));
    }
  }

  TDatabase* banco = Q_Ins_ItemPedidoLote->Database();
  // A transaction already open is joined and not ended here on an error.
  const bool propria = !banco->InTransaction();
  if (propria) banco->StartTransaction();
  try {
    for (const Arquivo& arquivo : arquivos) {
      for (const LinhaCaixa& l : arquivo.linhas) {
        TParams& p = Q_Ins_ItemPedidoLote->Params;
        p.ParamByName("SEQUENCIAL_ITEM_PEDIDO").SetValue(l.item);
        p.ParamByName("ID_LOTE").SetAsString(l.idLote);
        p.ParamByName("PESO").SetAsFloat(l.peso);
        p.ParamByName("NUMERO_CAIXA").SetAsString(l.numeroCaixa);
        p.ParamByName("DATA_PRODUCAO").SetAsDateTime(l.producao);
        p.ParamByName("SEQUENCIAL_PRODUTO").SetValue(l.produto);
        p.ParamByName("QUANTIDADE").SetAsFloat(l.quantidade);
        p.ParamByName("DATA_MOVIMENTACAO").SetAsDateTime(Now());
        p.ParamByName("PESO_EMBALAGEM").SetAsFloat(l.pesoEmbalagem);
        Q_Ins_ItemPedidoLote->ExecSQL();
      }
      lblProgresso->Caption = "Atualizando dados nos pedidos...";
      // Runs after all boxes of the order were inserted, because the package derives quantity and
      // weight of the items from them.
      Q_Atualiza_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(arquivo.pedido);
      Q_Atualiza_Item_Pedido->ExecSQL();
    }
    // The block above commits by itself, so the transaction is looked at again before it is ended
    // here.
    if (propria && banco->InTransaction()) banco->Commit();
  } catch (...) {
    if (propria && banco->InTransaction()) banco->Rollback();
    lblProgresso->Caption = "";
    throw;
  }
  lblProgresso->Caption = "";
  // The list still shows the weights from before the import.
  ReabreItens();
}

// Takes over ordered amounts as shipped weights when the company works that way. Called from
// ConfiguraModo at each showing, so it must not overwrite what was weighed or typed.
void TF_Faturamento_Detalhe_Romaneio::ImportaPesosPedidos() {
  Q_ImportaItensPedido->Close();
  Q_ImportaItensPedido->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
  Q_ImportaItensPedido->Open();
  auto bloco = Create<TQuery>();
  bloco->DatabaseName = "Data_Base";
  // The item is written only while both its weight and its quantity are 0 or null, and only in
  // mode B; that makes a second run harmless. The order is marked as shipped once none of its
  // items has EXPEDIDO 0.
  bloco->SQL.SetText(
      "BEGIN\n"
      "  UPDATE VORTA_VEN.ITEM_PEDIDO\n"
      "     SET QUANTIDADE_PESO = :QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO = "
      ":QUANTIDADE_PESO_BRUTO,\n"
      "         QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, EXPEDIDO = 1\n"
      "   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
      "     AND NVL(QUANTIDADE_PESO, 0) = 0 AND NVL(QUANTIDADE_EXPEDIDO, 0) = 0\n"
      "     AND MODO_EMBARQUE = 'B';\n"
      "  UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 1\n"
      "   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "     AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO\n"
      "                      WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND EXPEDIDO = 0);\n"
      "END;");
  // Null becomes 0, as the quantity is null for items ordered by weight that already had one.
  auto valor = [this](const char* campo) {
    TField* f = Q_ImportaItensPedido->FieldByName(campo);
    return f->IsNull() ? 0.0 : f->AsFloat();
  };
  for (Q_ImportaItensPedido->First(); !Q_ImportaItensPedido->Eof(); Q_ImportaItensPedido->Next()) {
    bloco->ParamByName("QUANTIDADE_PESO").SetAsFloat(valor("QUANTIDADE_PESO"));
    bloco->ParamByName("QUANTIDADE_PESO_BRUTO").SetAsFloat(valor("QUANTIDADE_PESO_BRUTO"));
    bloco->ParamByName("QUANTIDADE_EXPEDIDO").SetAsFloat(valor("QUANTIDADE_EXPEDIDO"));
    bloco->ParamByName("SEQUENCIAL_ITEM_PEDIDO")
        .SetValue(Q_ImportaItensPedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value());
    bloco->ParamByName("SEQUENCIAL_PEDIDO")
        .SetValue(Q_ImportaItensPedido->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    bloco->ExecSQL();
  }
  Q_ImportaItensPedido->Close();
}

// ---- warehouse return file -----------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::BloqueiaNotaRetorno(bool bloqueia) {
  // Once a file is imported the return note belongs to it, so field and search are locked until
  // the import is undone.
  for (TControl* c : std::initializer_list<TControl*>{DBEdit_NotaRetorno, b_nota_retorno})
    c->SetEnabled(!bloqueia);
  DBEdit_NotaRetorno->Color = bloqueia ? clMenu : clWindow;
}

// Derives buttons, pages and the note's lock from whether a file is stored on the romaneio. It is
// called after opening, importing and undoing, so these do not set the state piece by piece.
void TF_Faturamento_Detalhe_Romaneio::MostraSituacaoImportacao() {
  const double romaneio = NumeroRomaneio();
  Q_Romaneio->Close();
  Q_Romaneio->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  Q_Romaneio->Open();
  edtArmazem->SetText(Q_Romaneio->FieldByName("DESC_ARMAZEM")->AsString());
  // A stored file without content counts as not imported.
  const bool importado = !Q_Romaneio->FieldByName("ARQUIVO_IMPORTADO")->IsNull() &&
                         !Q_Romaneio->FieldByName("ARQUIVO_IMPORTADO")->Value().AsBytes().empty();
  if (!importado) {
    btnImportar->Caption = "&Importar";
    tbsInconsistencias->TabVisible = false;
    B_Detalhes->SetEnabled(false);
    BloqueiaNotaRetorno(false);
    return;
  }
  // This caption is the state B_importarClick reads: anything other than "&Importar" means undo.
  btnImportar->Caption = "Desfazer &Importar";
  for (TQuery* q : {Q_Inconsistencias, Q_InconsistenciasObrigatorias}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    q->Open();
  }
  // With differences found, their page appears and the details stay closed; without any, it is the
  // other way round.
  tbsInconsistencias->TabVisible = !Q_Inconsistencias->IsEmpty();
  B_Detalhes->SetEnabled(Q_Inconsistencias->IsEmpty());
  BloqueiaNotaRetorno(true);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit_NotaRetornoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) {
    Key = 0;
    // A click sent by code must respect the lock itself, so the button's state is asked first.
    if (b_nota_retorno->Enabled()) b_nota_retorno->Click();
  }
}

void TF_Faturamento_Detalhe_Romaneio::b_nota_retornoClick(TObject*) {
  if (DBEdit_NotaRetorno->CanFocus()) DBEdit_NotaRetorno->SetFocus();
  // Uses the search form that already exists, or makes one that lives until the end of this
  // handler.
  TF_PesquisaGlobal2* pesquisa = F_PesquisaGlobal2;
  Owned<TF_PesquisaGlobal2> propria;
  if (!pesquisa) {
    propria = Create<TF_PesquisaGlobal2>();
    pesquisa = propria.get();
  }
  // Offers notes of the supplier that shares its entity with the romaneio's warehouse, and leaves
  // out notes already attached to a romaneio. The romaneio number is written into the text as
  // plain digits from the row.
  const Variant nota = pesquisa->Open(
      "SELECT NE.NOTA_ENTRADA \"Numero Nota\", NE.SEQUENCIAL_NOTA_ENTRADA \"Chave         \",\n"
      "       NE.DATA_EMISSAO \"Data Emissão\"\n"
      "  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_MAT.FORNECEDOR F, VORTA_VEN.ENTIDADE EN,\n"
      "       VORTA_VEN.ARMAZEM_EXPORTACAO A, VORTA_VEN.ROMANEIO R\n"
      " WHERE R.SEQUENCIAL_ROMANEIO = " +
          FormatFloat("0", NumeroRomaneio()) +
          "\n"
          "   AND A.ID_ARMAZEM_EXPORTACAO = R.ID_ARMAZEM_EXPORTACAO\n"
          "   AND EN.ID_ENTIDADE = A.ID_ENTIDADE\n"
          "   AND F.ID_ENTIDADE = EN.ID_ENTIDADE\n"
          "   AND NE.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR\n"
          "   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ROMANEIO R2\n"
          "                    WHERE R2.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)",
      2, pgWordSearch, 1, 1);
  if (nota.IsNull()) return;
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
  MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota);
  // Shows number and date of the chosen note, as if the key had been typed.
  DBEdit_NotaRetornoExit(DBEdit_NotaRetorno);
}

// Refreshes the display only and refuses nothing: an unknown or empty key leaves both edits blank.
void TF_Faturamento_Detalhe_Romaneio::DBEdit_NotaRetornoExit(TObject*) {
  auto nota = AbreQuery(
      "SELECT NOTA_ENTRADA, DATA_EMISSAO FROM VORTA_MAT.NOTA_ENTRADA\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
      {{"SEQUENCIAL_NOTA_ENTRADA", MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  edtNumeroNotaRetorno->SetText(nota->IsEmpty() ? "" : nota->Fields(0)->AsString());
  edtEmissaoNotaRetorno->SetText(
      nota->IsEmpty() || nota->Fields(1)->IsNull() ? "" : DateToStr(nota->Fields(1)->AsDateTime()));
}

void TF_Faturamento_Detalhe_Romaneio::B_importarClick(TObject*) {
  TQuery* romaneio = MainTable;
  if (romaneio->State() == dsEdit || romaneio->State() == dsInsert) {
    // The romaneio is saved first, because the import works on the stored row, and editing goes on
    // afterwards. The note is required for undoing as well as for importing.
    Grava();
    romaneio->Edit();
  }
  if (romaneio->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) {
    MessageDlg("É necessário informar a Nota de Retorno! ", mtError, {mbOK});
    Abort();
  }
  try {
    // The caption tells which of the two actions is due. In either case the items are read again
    // afterwards, also when it failed, so the list shows what is stored.
    if (btnImportar->Caption != "&Importar") {
      Q_DesfazerImportacao->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
      Q_DesfazerImportacao->ExecSQL();
      MostraSituacaoImportacao();
    } else {
      ImportaArquivoRetorno();
    }
  } catch (...) {
    ReabreItens();
    throw;
  }
  ReabreItens();
}

namespace {

// A reception file's numbers use "." as decimal separator; 0 when the text is
// not a number.
double NumeroRecepcao(const std::string& texto) {
  // Unlike the box files, the dot is the decimal separator here and a bad number is no error:
  // "12.5" gives 12.5 and "abc" gives 0. The validation procedure receives that 0 and judges the
  // row.
  std::string convertido = texto;
  for (char& c : convertido)
    if (c == '.') c = DefaultFormatSettings().DecimalSeparator;
  double valor = 0;
  return TryStrToFloat(convertido, valor) ? valor : 0;
}

}  // namespace

// ---- freight ----------------------------------------------------------------------

namespace {

// Gross weight of an order: its items' weighed gross weight, else what they
// bill plus packaging and tare (bone-in cuts carry none).
constexpr const char* kPesoBrutoPedido =
    "(SELECT NVL(SUM(NVL(IP.QUANTIDADE_PESO_BRUTO, NVL(IP.QUANTIDADE_FATURAR, 0) +\n"
    "          CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0 ELSE\n"
    "            (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) +\n"
    "             NVL(EM.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0)) * NVL(IP.QUANTIDADE_FATURAR, 0)\n"
    "          END)), 0)\n"
    "   FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR, VORTA_VEN.EMBALAGEM EM\n"
    "  WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "    AND PR.SEQUENCIAL_PRODUTO (+) = IP.SEQUENCIAL_PRODUTO\n"
    "    AND EM.ID_EMBALAGEM (+) = PR.ID_EMBALAGEM)";

// One row per order of the romaneio, as both freight grids start from.
std::string PedidosDoRomaneio() {
  // The alias P must stay, since the gross weight expression refers to it. Client and category are
  // outer joins, so an order without them still takes part in the freight. An order counts as
  // interstate when the client's state differs from the company's; an unknown state gives 0.
  return std::string(
             "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL, C.CIDADE, C.UF,\n"
             "       R.FRETE, P.VALOR_FRETE, NVL(P.COBRAR_FRETE_VENDA, 0) HABILITA_FRETE_CLIENTE,\n"
             "       P.VALOR_FRETE_PAGAR, P.RATEIO_FRETE RATEIO_PEDIDO,\n"
             "       NVL(P.DESPESA_ADICIONAL, 0) DESPESA_ADICIONAL,\n"
             "       NVL((SELECT EQ.CAPACIDADE_CARGA FROM VORTA_FRO.EQUIPAMENTO EQ\n"
             "             WHERE EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO), 0) CAPACIDADE_CARGA,\n"
             "       ") +
         kPesoBrutoPedido +
         " PESO_BRUTO,\n"
         "       P.FRETE_BASE_ICMS_RETENCAO, P.FRETE_ALIQUOTA_ICMS_RETENCAO,\n"
         "       P.FRETE_VALOR_ICMS_RETENCAO, P.FRETE_CFOP_RETENCAO,\n"
         "       P.FRETE_VALOR_SERVICO_RETENCAO, CP.DESCRICAO CATEGORIA,\n"
         "       CASE WHEN C.UF <> E.UF THEN 1 ELSE 0 END PEDIDO_INTERESTADUAL\n"
         "  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R, VORTA_FIN.CLIENTE C,\n"
         "       VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIS.EMPRESA E\n"
         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
         "   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
         "   AND C.CODIGO_CLIENTE (+) = P.CODIGO_CLIENTE\n"
         "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "   AND E.CODIGO_EMPRESA = R.CODIGO_EMPRESA";
}

// Inserting counts as editing, as in both cases there may be values not yet posted.
bool EmEdicao(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }

// Columns that the data set does not have are skipped, so one list can serve statements that
// differ slightly.
void Formatos(TDataSet& ds, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* c : campos)
    if (TField* f = ds.FindField(c)) f->DisplayFormat = formato;
}

// Null counts as 0; the counterpart of Num for a field.
double Numero(TField* f) { return f->IsNull() ? 0 : f->AsFloat(); }

// The romaneio's freight follows what its orders add up to. No freight is
// no freight, stored empty or 0: the value is set only when the amount
// differs, so that opening the screen is no change the clerk must save.
void DefineValorFrete(TField* valorFrete, const Variant& valor) {
  const double novo = valor.IsNull() ? 0 : valor.AsFloat();
  if (Numero(valorFrete) != novo) valorFrete->SetValue(Variant(novo));
}

// Runs several writes as one: all of them or, on an error, none.
void EmTransacao(TQuery* qualquer, const std::function<void()>& escritas) {
  TDatabase* banco = qualquer->Database();
  // Joins a transaction that is already open and leaves its end to the owner. Nested use is
  // therefore possible, as when a recalculation starts from a post.
  const bool propria = !banco->InTransaction();
  if (propria) banco->StartTransaction();
  try {
    escritas();
  } catch (...) {
    if (propria && banco->InTransaction()) banco->Rollback();
    throw;
  }
  if (propria && banco->InTransaction()) banco->Commit();
}

}  // namespace

// Stores the warehouse's return file on the romaneio, validates it and, if nothing mandatory is
// wrong, imports it. Each row is validated and copied to a work table, then the totals per product
// and order are validated from that table. The file and the differences are kept even when the
// import itself is held back.
void TF_Faturamento_Detalhe_Romaneio::ImportaArquivoRetorno() {
  const double romaneio = NumeroRomaneio();
  Q_LayoutRetornoArmazenagem->Close();
  Q_LayoutRetornoArmazenagem->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  Q_LayoutRetornoArmazenagem->Open();
  if (Q_LayoutRetornoArmazenagem->IsEmpty()) {
    MessageDlg(
        "É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém "
        "! ",
        mtError, {mbOK});
    Abort();
  }
  struct Campo {
    int posicao, tamanho;
  };
  // Field names are trimmed and in upper case, as the lookups below use them. A name that appears
  // twice keeps the later entry.
  std::map<std::string, Campo> layout;
  for (TQuery* q = Q_LayoutRetornoArmazenagem; !q->Eof(); q->Next())
    layout[UpperCase(Trim(q->FieldByName("NOME")->AsString()))] = {
        q->FieldByName("POSICAO_INICIAL")->AsInteger(), q->FieldByName("TAMANHO")->AsInteger()};

  // The file is chosen before any transaction starts, so a cancelled choice
  // leaves nothing open.
  auto dialogo = Create<TOpenDialog>();
  if (!dialogo->Execute()) return;
  // Read as bytes, because the same content goes unchanged into the romaneio's file column and is
  // split into rows afterwards.
  const Bytes conteudo = ReadFileBytes(dialogo->FileName);

  TDatabase* banco = MainTable->Database();
  if (!banco->InTransaction()) banco->StartTransaction();
  try {
    // Short-lived queries on the same database, so their statements belong to the transaction
    // started above.
    auto executa = [](const std::string& sql,
                      const std::vector<std::pair<std::string, Variant>>& p) {
      auto q = Create<TQuery>();
      q->DatabaseName = "Data_Base";
      q->SQL.SetText(sql);
      for (const auto& [nome, valor] : p) q->ParamByName(nome).SetValue(valor);
      q->ExecSQL();
    };
    auto arquivo = Create<TQuery>();
    arquivo->DatabaseName = "Data_Base";
    arquivo->SQL.SetText(
        "update vorta_ven.romaneio set arquivo_importado = :arquivo_importado where "
        "sequencial_romaneio = :sequencial_romaneio");
    // Stored before the validation, because the state of the screen is later derived from this
    // column.
    arquivo->ParamByName("arquivo_importado").SetAsBlob(conteudo);
    arquivo->ParamByName("sequencial_romaneio").SetAsFloat(romaneio);
    arquivo->ExecSQL();
    // The working table stands for a temporary table of the transaction.
    executa("DELETE FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM", {});

    TParams& v = Q_ValidaArquivo->Params;
    // Cuts a field out of a row by the layout and reports through the last argument whether the
    // layout has it at all. An absent field and a blank one both give an empty text, so the flag
    // is what tells them apart.
    auto texto = [&layout](const std::string& linha, const char* nome, bool& tem) {
      auto it = layout.find(nome);
      tem = it != layout.end();
      return tem ? Trim(Copy(linha, it->second.posicao, it->second.tamanho)) : std::string();
    };
    const std::vector<std::string> linhas =
        LinhasArquivo(std::string(conteudo.begin(), conteudo.end()));
    for (size_t n = 0; n < linhas.size(); ++n) {
      const std::string& linha = linhas[n];
      bool tem = false;
      // The parameter object is the same for all rows. A field absent from the layout is not set,
      // so its parameter keeps what it held before.
      v.ParamByName("p_sequencial_romaneio").SetAsFloat(romaneio);
      v.ParamByName("p_quantidade_caracteres").SetAsFloat(Length(linha));
      const std::string pedido = texto(linha, "SEQUENCIAL_PEDIDO", tem);
      if (tem) v.ParamByName("p_sequencial_pedido").SetAsFloat(NumeroRecepcao(pedido));
      std::string produto = texto(linha, "CODIGO_PRODUTO", tem);
      double codigo = 0;
      // A numeric code is brought to its plain form, "000123" becoming "123", so that rows spelled
      // differently are summed as one product. A code with letters is left as it is.
      if (TryStrToFloat(produto, codigo)) produto = FloatToStr(codigo);
      if (tem) v.ParamByName("p_codigo_produto").SetAsString(produto);
      double quantidade = NumeroRecepcao(texto(linha, "QUANTIDADE", tem));
      // Without a quantity in the layout a row stands for one box.
      if (!tem) quantidade = 1;
      v.ParamByName("p_quantidade").SetAsFloat(quantidade);
      const double peso = NumeroRecepcao(texto(linha, "PESO", tem));
      if (tem) v.ParamByName("p_peso").SetAsFloat(peso);
      const std::string barras = texto(linha, "CODIGO_BARRA", tem);
      if (tem) v.ParamByName("p_codigo_barras").SetAsString(barras);
      v.ParamByName("p_linha").SetAsString(std::to_string(n + 1));
      // Zeros tell the procedure that this is a single row and not a total.
      for (const char* zero : {"p_quantidade_expedido", "p_quantidade_peso", "p_quantidade_nota",
                               "p_peso_nota", "p_valida_totais", "p_valida_total_geral"})
        v.ParamByName(zero).SetAsFloat(0);
      Q_ValidaArquivo->ExecSQL();
      // Runs after the procedure for the same row. The converted numbers are stored, so the sums
      // below need no conversion, while the order number is kept as text.
      executa(
          "INSERT INTO VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM (CODIGO_PRODUTO, QUANTIDADE, UNIDADE,\n"
          "  PESO, CODIGO_BARRAS, CARGA, SEQUENCIAL_PEDIDO, LINHA_ENTREGA)\n"
          "VALUES (:CODIGO_PRODUTO, :QUANTIDADE, :UNIDADE, :PESO, :CODIGO_BARRAS, :CARGA,\n"
          "  :SEQUENCIAL_PEDIDO, :LINHA_ENTREGA)",
          {{"CODIGO_PRODUTO", Variant(produto)},
           {"QUANTIDADE", Variant(quantidade)},
           {"UNIDADE", Variant(texto(linha, "UNIDADE", tem))},
           {"PESO", Variant(peso)},
           {"CODIGO_BARRAS", Variant(barras)},
           {"CARGA", Variant(texto(linha, "CARGA", tem))},
           {"SEQUENCIAL_PEDIDO", Variant(pedido)},
           {"LINHA_ENTREGA", Variant(texto(linha, "LINHA_ENTREGA", tem))}});
    }

    // Sums what was just inserted; it can see the rows because it runs in the same transaction.
    Q_TempRemessaArmazem->Close();
    Q_TempRemessaArmazem->Open();
    const int total = Q_TempRemessaArmazem->RecordCount();
    int atual = 0;
    for (TQuery* t = Q_TempRemessaArmazem; !t->Eof(); t->Next()) {
      ++atual;
      v.ParamByName("p_sequencial_romaneio").SetAsFloat(romaneio);
      // The order was stored as text and is converted by the same rule as in the first pass.
      v.ParamByName("p_sequencial_pedido")
          .SetAsFloat(NumeroRecepcao(t->FieldByName("SEQUENCIAL_PEDIDO")->AsString()));
      v.ParamByName("p_quantidade_caracteres").SetAsFloat(0);
      v.ParamByName("p_codigo_produto").SetAsString(t->FieldByName("CODIGO_PRODUTO")->AsString());
      v.ParamByName("p_quantidade").SetAsFloat(0);
      v.ParamByName("p_peso").SetAsFloat(0);
      v.ParamByName("p_codigo_barras").SetAsString(" ");
      v.ParamByName("p_linha").SetAsFloat(0);
      v.ParamByName("p_quantidade_expedido").SetAsFloat(t->FieldByName("QUANTIDADE")->AsFloat());
      v.ParamByName("p_quantidade_peso").SetAsFloat(t->FieldByName("PESO")->AsFloat());
      v.ParamByName("p_quantidade_nota").SetAsFloat(t->FieldByName("QUANTIDADE_TOTAL")->AsFloat());
      v.ParamByName("p_peso_nota").SetAsFloat(t->FieldByName("PESO_TOTAL")->AsFloat());
      v.ParamByName("p_valida_totais").SetAsFloat(1);
      // The grand total is asked once, with the last row, when all products have been passed. With
      // three rows the flag goes 0, 0, 1.
      v.ParamByName("p_valida_total_geral").SetAsFloat(atual == total ? 1 : 0);
      Q_ValidaArquivo->ExecSQL();
    }
    Q_TempRemessaArmazem->Close();

    // Reads the file column and the lists of differences again, inside the transaction, so they
    // show what the procedure just recorded.
    MostraSituacaoImportacao();
    const bool obrigatorias =
        Q_InconsistenciasObrigatorias->Active() && !Q_InconsistenciasObrigatorias->IsEmpty();
    if (btnImportar->Caption != "&Importar") {
      // Mandatory differences keep the file and the list but stop the final package call. Other
      // differences are shown and do not prevent it.
      if (obrigatorias) {
        MessageDlg("O Arquivo possui inconsistências. Por favor, verifique! ", mtInformation,
                   {mbOK});
        B_Detalhes->SetEnabled(false);
      } else {
        executa(
            "BEGIN VORTA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA(p_sequencial_romaneio => "
            ":SEQUENCIAL_ROMANEIO); END;",
            {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
        B_Detalhes->SetEnabled(true);
      }
      BloqueiaNotaRetorno(true);
    }
    if (banco->InTransaction()) banco->Commit();
    // Shown after the commit, so the message does not announce something that could still be
    // undone.
    if (!obrigatorias) MessageDlg("Arquivo Importado com Sucesso! ", mtInformation, {mbOK});
  } catch (...) {
    btnImportar->Caption = "Desfazer &Importar";
    B_Detalhes->SetEnabled(false);
    BloqueiaNotaRetorno(true);
    if (banco->InTransaction()) banco->Rollback();
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    throw;
  }
}

// The dialog is freed by hand on both paths, because an exception while loading or showing it
// would otherwise leave it owned by this screen.
void TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick(TObject*) {
  auto* detalhe =
      make<TF_Faturamento_Detalhe_Romaneio_Remessa>(this, "F_Faturamento_Detalhe_Romaneio_Remessa");
  try {
    detalhe->AbreRemessa(NumeroRomaneio());
    detalhe->ShowModal();
  } catch (...) {
    detalhe->Free();
    throw;
  }
  detalhe->Free();
}

// ---- export lot remittance -----------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::AbreRemessaFormacaoLote() {
  Q_ItemPedidoExportacao->Close();
  Q_ItemPedidoExportacao->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(NumeroRomaneio());
  Q_ItemPedidoExportacao->Open();
  TcxGridDBTableView* v = grdRemessaFormacaoLoteDBTableView1;
  v->OptionsView.GroupByBox = false;
  // The groups are set at each opening, order first and note within it.
  v->GetColumnByFieldName("PEDIDO")->SetGroupIndex(0);
  v->GetColumnByFieldName("NFE")->SetGroupIndex(1);
}

// The dialog writes the links itself. The list is read again however the dialog ends, as links may
// have been stored.
void TF_Faturamento_Detalhe_Romaneio::btnIncluiRemessaFormacaoLoteClick(TObject*) {
  auto* dialogo = make<TF_FaturamentoRemessaFormacaoLote>(this, "F_FaturamentoRemessaFormacaoLote");
  dialogo->FSequencialRomaneio = NumeroRomaneio();
  try {
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Free();
    AbreRemessaFormacaoLote();
    throw;
  }
  dialogo->Free();
  AbreRemessaFormacaoLote();
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluiRemessaFormacaoLoteClick(TObject*) {
  // Without a focused link there is no identifier to delete by.
  if (!Q_ItemPedidoExportacao->Active() || Q_ItemPedidoExportacao->IsEmpty()) return;
  if (MessageDlg("Deseja excluir o registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  auto q = Create<TQuery>();
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(
      "delete from VORTA_VEN.ITEM_PEDIDO_EXPORTACAO where ID_ITEM_PEDIDO_EXPORTACAO = "
      ":ID_ITEM_PEDIDO_EXPORTACAO");
  q->ParamByName("ID_ITEM_PEDIDO_EXPORTACAO")
      .SetValue(Q_ItemPedidoExportacao->FieldByName("ID_ITEM_PEDIDO_EXPORTACAO")->Value());
  // Deletes directly and not through the data set, which is why the list has to be reopened to
  // lose the row.
  q->ExecSQL();
  AbreRemessaFormacaoLote();
}

// ---- items, credit and limits -------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterOpen(TDataSet& DataSet) {
  // The formats are set at each opening, as the fields belong to the opened result.
  DataSet.FieldByName("QUANTIDADE_EXPEDIDO")->DisplayFormat = ",0.00";
  for (const char* campo :
       {"QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_QUILOS", "QUANTIDADE_QUILOS_BRUTO"})
    DataSet.FieldByName(campo)->DisplayFormat = ",0.000";
  AtualizaTotalItens();
}

void TF_Faturamento_Detalhe_Romaneio::HabilitaColunasItem(bool editavel) {
  // Weight, quantity and the missing tick are opened or closed together. Lot number and gross
  // weight have rules of their own in FormShow.
  for (TcxGridDBColumn* c : {grdItensDBTableView1QUANTIDADE_EXPEDIDO,
                             grdItensDBTableView1QUANTIDADE_PESO, grdItensDBTableView1CANCELADO})
    c->Options.Editing = editavel;
}

// Runs for each focused row. A missing item cannot be typed in, whatever the state of the
// romaneio; other items follow the caption of the closing button. The tick of a missing item is
// closed with the rest.
void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterScroll(TDataSet& DataSet) {
  if (!DataSet.IsEmpty()) ExibeCreditoClienteRede();
  if (DataSet.FieldByName("CANCELADO")->AsFloat() != 1)
    HabilitaColunasItem(btnEncerrar->Caption != "&Reabrir Romaneio");
  else
    HabilitaColunasItem(false);
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterInsert(TDataSet& DataSet) {
  // The list holds the orders' items; new ones are made on the order.
  DataSet.Cancel();
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalItens() {
  // Reads stored values, so it shows an edited item only after that item was written.
  Q_TotalItem->Close();
  Q_TotalItem->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_TotalItem->Open();
}

// Puts the stored total of the order into the focused row, as the base from which
// Q_Item_PedidoBeforePost works out the new total. The item being edited is still in it with its
// old value.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalPedido() {
  auto total =
      AbreQuery("SELECT /*PRG#4407*/ NVL(SUM(ROUND(" + ValorFechamento() +
                    ", 2)), 0) TOTAL\n"
                    "  FROM VORTA_VEN.ITEM_PEDIDO IP\n"
                    "  LEFT JOIN VORTA_VEN.PRODUTO PR\n"
                    "    ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                    " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                {{"SEQUENCIAL_PEDIDO", Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value()}});
  Q_Item_Pedido->FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")
      ->SetAsFloat(total->Fields(0)->AsFloat());
}

void TF_Faturamento_Detalhe_Romaneio::CalculaPesoBrutoItem() {
  if (!Q_Item_Pedido->Active()) return;
  if (Q_Item_Pedido->State() != dsEdit && Q_Item_Pedido->State() != dsInsert) Q_Item_Pedido->Edit();
  // The database function knows packaging and tare of the product. Pieces are passed as 0 and the
  // shipped quantity as boxes.
  auto peso = AbreQuery(
      "SELECT /*PRG#4407*/ VORTA_VEN.PESO_BRUTO_PRODUTO(:sequencial_produto, :peso, "
      ":quantidade_peca, :quantidade_caixa) PESO_BRUTO FROM DUAL",
      {{"sequencial_produto", Q_Item_Pedido->FieldByName("SEQUENCIAL_PRODUTO")->Value()},
       {"peso", Variant(Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->AsFloat())},
       {"quantidade_peca", Variant(0.0)},
       {"quantidade_caixa",
        Variant(Q_Item_Pedido->FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat())}});
  Q_Item_Pedido->FieldByName("QUANTIDADE_PESO_BRUTO")->SetValue(peso->Fields(0)->Value());
}

// Completes the row and holds the increase against the client's limits before it is stored. The
// order of the steps matters: the stored total is read first, then the item's old value is
// exchanged for the new one. A refusal aborts the post and the row stays in edit.
void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoBeforePost(TDataSet& DataSet) {
  auto campo = [&DataSet](const char* nome) { return DataSet.FieldByName(nome); };
  // Skipped where the gross weight is typed: for products marked so and for export romaneios.
  if (!v_pedido_exportacao && campo("INF_PESO_BRUTO_FECHA_ROMANEIO")->AsFloat() == 0)
    CalculaPesoBrutoItem();
  AtualizaTotalPedido();

  const double preco = campo("VALOR_UNITARIO")->AsFloat();
  const bool porUnidade = campo("TIPO_UNIDADE_MEDIDA")->AsString() == "U" &&
                          campo("CODIGO_UNIDADE_MEDIDA")->AsString() != "KG";
  // Items ordered and sold by the unit are valued by quantity; anything involving kilograms by
  // weight.
  const double valor = preco * (porUnidade ? campo("QUANTIDADE_EXPEDIDO")->AsFloat()
                                           : campo("QUANTIDADE_PESO")->AsFloat());
  TField* valorItem = campo("VALOR_ITEM_PEDIDO_FECHAMENTO");
  TField* valorPedido = campo("VALOR_TOTAL_PEDIDO_FECHAMENTO");
  if (valor > 0) valorItem->SetAsFloat(Arredonda(2, valor));
  // With a stored total of 1,000, an old item value of 200 and a new one of 250, the order comes
  // to 1,050. The amount still to be covered is 1,050 less the row's old total of 1,000, that is
  // 50.
  valorPedido->SetAsFloat(valorPedido->AsFloat() + valor - Num(valorItem->OldValue()));
  const double valorPendente = Arredonda(2, valorPedido->AsFloat() - Num(valorPedido->OldValue()));
  // An edit that does not raise the order needs no credit, so a client already over the limit can
  // still have an item reduced.
  if (DataSet.State() != dsInsert && valorPendente <= 0) return;

  Q_Credito_Cliente->Close();
  // Puts the client query on the client of the focused item, whose kind of limit decides between
  // the two tests below.
  AbreClienteRomaneio();
  auto recusa = [](const char* texto) {
    Application().MessageBox(texto, ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
    Abort();
  };
  if (UltrapassouLimiteCredito(valorPendente))
    recusa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
  // Kind D limits the day, and any other kind is treated as a limit per order.
  if (Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString() != "D") {
    if (UltrapassouLimitePedido(valorPendente))
      recusa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
  } else if (UltrapassouLimiteDia(valorPendente)) {
    recusa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
  }
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(TDataSet&) {
  // One statement per row, written at once: the romaneio's own save does not
  // carry it.
  NaTransacao(*Q_Item_Pedido->Database(), [&] { Q_Item_Pedido->ApplyUpdates(); });
  Q_Item_Pedido->CommitUpdates();
  AtualizaTotalItens();
  // The stored change alters the client's pending amount, so the next reading must refresh the
  // history even for the same client.
  vExecutouAtualizacaoLimiteCredCliente = false;
  AbreCreditoCliente();
}

void TF_Faturamento_Detalhe_Romaneio::AbreClienteRomaneio() {
  Q_Cliente->Close();
  Q_Cliente->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_Cliente->Open();
  // A romaneio may carry orders of several clients; the limit that counts is
  // the focused item's client's.
  if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty())
    Q_Cliente->Locate("CODIGO_CLIENTE", Q_Item_Pedido->FieldByName("CODIGO_CLIENTE")->Value());
  const std::string tipo = Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString();
  if (tipo == "P") lblLimitePedido->Caption = "Limite p/ Pedido";
  if (tipo == "D") lblLimitePedido->Caption = "Limite p/ Dia";
}

// Loads the credit of the focused item's client, from the replicated history or from current data,
// by the company's parameter. It returns with the query closed when there is no item or the client
// is not registered, which leaves the edits blank and which callers must test.
void TF_Faturamento_Detalhe_Romaneio::AbreCreditoCliente() {
  Q_Credito_Cliente->Close();
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  const Variant cliente = Q_Item_Pedido->FieldByName("CODIGO_CLIENTE")->Value();
  if (BuscaValorCampo("VORTA_FIN.CLIENTE", "CODIGO_CLIENTE", "CODIGO_CLIENTE", cliente).IsNull())
    return;
  const bool replicado = vUtilizaLimiteCreditoRpl.AsFloat() == 1;
  // Changing the text also changes the parameters: the replicated statement has :SEQUENCIAL_PEDIDO
  // and the other has not. They are therefore set after this.
  Q_Credito_Cliente->SQL.SetText((replicado ? Q_CreditoClienteRPL : Q_CreditoCliente)->SQL.Text());

  // The history of another client than the one refreshed last is refreshed too.
  const bool outroCliente = vClienteCreditoAtualizado.IsNull() ||
                            vClienteCreditoAtualizado.AsFloat() != cliente.AsFloat();
  // Refreshing can be slow, so it is done once per client until an item is stored. Moving among
  // the items of one client does not repeat it.
  if (replicado && (!vExecutouAtualizacaoLimiteCredCliente || outroCliente) &&
      !Trim(cliente.AsString()).empty()) {
    TDatabase* banco = SP_AtualizaHistCreditoCliente->Database();
    SP_AtualizaHistCreditoCliente->ParamByName("P_CODIGO_CLIENTE").SetValue(cliente);
    SP_AtualizaHistCreditoCliente->ParamByName("P_EMPRESA_LOCAL")
        .SetValue(Q_Item_Pedido->FieldByName("CODIGO_EMPRESA")->Value());
    SP_AtualizaHistCreditoCliente->ParamByName("P_ATUALIZOU").SetValue(Variant(0));
    // Up to three attempts, with a pause of a second after one that raised an error. It ends early
    // when the procedure reports 1.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
      try {
        // Each attempt has its own transaction unless one is already open, so a failed attempt
        // leaves nothing behind for the next.
        const bool propria = !banco->InTransaction();
        if (propria) banco->StartTransaction();
        try {
          SP_AtualizaHistCreditoCliente->ExecProc();
          if (propria) banco->Commit();
        } catch (...) {
          if (propria && banco->InTransaction()) banco->Rollback();
          throw;
        }
      } catch (const Exception&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
      }
      if (SP_AtualizaHistCreditoCliente->ParamByName("P_ATUALIZOU").Value().AsFloat() == 1) break;
    }
    // Noted after the attempts whatever their result, so the same client is not tried again at
    // each reading.
    vExecutouAtualizacaoLimiteCredCliente = true;
    vClienteCreditoAtualizado = cliente;
  }

  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE").SetValue(cliente);
  Q_Credito_Cliente->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      .SetValue(Q_Item_Pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  // FindParam gives null where the statement has no such parameter, so both statements pass
  // through the same lines.
  if (TParam* pedido = Q_Credito_Cliente->Params.FindParam("SEQUENCIAL_PEDIDO"))
    pedido->SetAsFloat(Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  Q_Credito_Cliente->Open();
}

// A client with a head office is shown with the network's order limit, unless it is marked to
// ignore the head office's credit. An item's row must be present.
void TF_Faturamento_Detalhe_Romaneio::ExibeCreditoClienteRede() {
  const bool rede = !Q_Item_Pedido->FieldByName("CGC_MATRIZ")->AsString().empty() &&
                    Q_Item_Pedido->FieldByName("IGNORAR_LIMITE_CREDITO_MATRIZ")->AsFloat() != 1;
  pnlCreditoRede->SetVisible(rede);
  pnlCreditoCliente->SetVisible(!rede);
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteCredito(double valor) {
  // Current data is read again each time, while the replicated credit is reused if it is still
  // open. Q_Item_PedidoBeforePost closes it beforehand, so there too it is read anew.
  if (!Q_Credito_Cliente->Active() || vUtilizaLimiteCreditoRpl.AsFloat() == 0) AbreCreditoCliente();
  if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty()) return false;
  const double disponivel = Q_Credito_Cliente->FieldByName("VALOR_DISPONIVEL")->AsFloat();
  Q_Categoria->Close();
  Q_Categoria->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      .SetValue(Q_Item_Pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  Q_Categoria->Open();
  // Three conditions must meet: the category blocks by limit, the client is blocked by limit, and
  // the increase exceeds what is available. An increase equal to the available amount passes.
  return Q_Categoria->FieldByName("BLOQUEIO_POR_LIMITE")->AsFloat() == 1 &&
         Q_Credito_Cliente->FieldByName("BLOQUEIO_LIMITE_CLIENTE")->AsFloat() == 1 &&
         valor > disponivel;
}

namespace {
// The client's limit per order or per day; 0 (no limit) when it cannot be read.
double LimitePedido(TF_Faturamento_Detalhe_Romaneio& f) {
  // A failed reading counts as no limit, so trouble with the credit data does not by itself block
  // the item.
  try {
    if (!f.Q_Credito_Cliente->Active()) f.AbreCreditoCliente();
    if (!f.Q_Credito_Cliente->Active() || f.Q_Credito_Cliente->IsEmpty()) return 0;
    return f.Q_Credito_Cliente->FieldByName("VALOR_LIMITE_PEDIDO")->AsFloat();
  } catch (const Exception&) {
    return 0;
  }
}
}  // namespace

// The order's new total already contains the increase, so the argument is not needed. With a limit
// of 1,000 a total of 1,000 passes and 1,000.01 is refused.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimitePedido(double) {
  const double limite = LimitePedido(*this);
  if (limite <= 0) return false;
  return limite < Q_Item_Pedido->FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")->AsFloat();
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteDia(double valorPendente) {
  Q_Pedidos_Dia->Close();
  Q_Pedidos_Dia->ParamByName("CODIGO_CLIENTE")
      .SetValue(Q_Item_Pedido->FieldByName("CODIGO_CLIENTE")->Value());
  Q_Pedidos_Dia->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(Q_Item_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  Q_Pedidos_Dia->ParamByName("DATA_EMISSAO")
      .SetValue(
          Variant(TDateTime(std::floor(Q_Item_Pedido->FieldByName("DATA_EMISSAO")->AsFloat()))));
  // Opened before the limit is read, but used only when there is one.
  Q_Pedidos_Dia->Open();
  const double limite = LimitePedido(*this);
  // Without a limit nothing is refused; a day already at or over the limit
  // refuses any increase.
  if (limite <= 0) return false;
  const double saldo = limite - Q_Pedidos_Dia->FieldByName("VALOR_PEDIDOS_DIA")->AsFloat();
  return saldo < Q_Item_Pedido->FieldByName("VALOR_TOTAL")->AsFloat() + valorPendente;
}

// Follows the tick in the row at once. Ticked, the quantities and the weight go to 0 and the item
// counts as shipped with the label CANCELADO; unticked, the ordered quantity returns and the item
// is open again. The row is changed but not posted.
void TF_Faturamento_Detalhe_Romaneio::grdItensDBTableView1CANCELADOPropertiesChange(TObject*) {
  TField* cancelado = Q_Item_Pedido->FieldByName("CANCELADO");
  auto poe = [this](const char* nome, const Variant& valor) {
    Q_Item_Pedido->FieldByName(nome)->SetValue(valor);
  };
  if (cancelado->AsFloat() == 1) {
    if (Q_Item_Pedido->State() == dsBrowse) Q_Item_Pedido->Edit();
    for (const char* nome :
         {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"})
      poe(nome, Variant(0));
    poe("EXPEDIDO", Variant(1));
    poe("ROTULO", Variant("CANCELADO"));
  } else if (cancelado->AsFloat() == 0 && !cancelado->IsNull()) {
    if (Q_Item_Pedido->State() == dsBrowse) Q_Item_Pedido->Edit();
    // The original quantity has its own column, because ticking sets QUANTIDADE itself to 0.
    const Variant original = Q_Item_Pedido->FieldByName("QUANTIDADE_ORIGINAL")->Value();
    poe("ROTULO", Variant());
    poe("EXPEDIDO", Variant(0));
    poe("QUANTIDADE_FATURAR", original);
    poe("QUANTIDADE", original);
  } else {
    // A null tick says neither yes nor no; only the editable columns are set again.
    Q_Item_PedidoAfterScroll(*Q_Item_Pedido);
  }
}

void TF_Faturamento_Detalhe_Romaneio::ObterPesoPesagem(TObject*) {
  // Without an item there is no row to receive the weight.
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  auto recusa = [this](const char* texto) {
    MessageDlg(texto, mtError, {mbOK}, 0);
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
  };
  const Variant pesagem = MainTable->FieldByName("ID_PESAGEM")->Value();
  if (pesagem.IsNull()) {
    recusa(
        "Atenção: É necessário informar uma pesagem para poder obter o peso correspondente. "
        "Por favor verifique!");
    return;
  }
  auto q = AbreQuery("SELECT PESO_LIQUIDO FROM VORTA_PEC.PESAGEM WHERE ID_PESAGEM = :ID_PESAGEM",
                     {{"ID_PESAGEM", pesagem}});
  if (q->IsEmpty()) {
    recusa("Atenção: A Pesagem informada não foi localizada. Por favor verifique!");
    return;
  }
  // The weight is the whole net weight of the weighing, put on the focused item. The gross weight
  // is computed at once, so both show before the row is posted; nothing is stored until then.
  if (Q_Item_Pedido->State() == dsBrowse) Q_Item_Pedido->Edit();
  Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->SetValue(q->Fields(0)->Value());
  CalculaPesoBrutoItem();
}

// ---- the Ulvenor no-reader list --------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::ReabreItensSemLeitorUlvenor() {
  // The focused item is remembered by its key and not by row number, and is taken only when a row
  // exists, as the first opening has none.
  const Variant item = Q_ItensSemLeitorUlvenor->Active() && !Q_ItensSemLeitorUlvenor->IsEmpty()
                           ? Q_ItensSemLeitorUlvenor->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value()
                           : Variant();
  Q_ItensSemLeitorUlvenor->Close();
  Q_ItensSemLeitorUlvenor->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_ItensSemLeitorUlvenor->Open();
  if (!item.IsNull()) Q_ItensSemLeitorUlvenor->Locate("SEQUENCIAL_ITEM_PEDIDO", item);
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaItensSemLeitorUlvenor() {
  // Does nothing unless its page is offered and active, so the callers need not know which layout
  // the company uses.
  if (!tbsPedidoSemLeitorUlvenor->TabVisible ||
      PageControl1->ActivePage() != tbsPedidoSemLeitorUlvenor)
    return;
  // List and totals are opened before the loop, because the loop runs over the list's rows.
  ReabreItensSemLeitorUlvenor();
  Q_TotalItensUlvenor->Close();
  Q_TotalItensUlvenor->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_TotalItensUlvenor->Open();
  // Each row written again as the clerk's post writes it; a post reopens the
  // list on the same row, so the position survives it.
  for (int linha = 1; linha <= Q_ItensSemLeitorUlvenor->RecordCount(); ++linha) {
    Q_ItensSemLeitorUlvenor->SetRecNo(linha);
    Q_ItensSemLeitorUlvenor->Edit();
    Q_ItensSemLeitorUlvenor->Post();
  }
  Q_TotalItensUlvenor->First();
}

// Writes the item from the typed gross weight and quantity, then sets the order's shipped flag.
// The work is done here and not through an update object, because the net weight depends on the
// packaging and the order has to follow.
void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorUlvenorBeforePost(TDataSet& DataSet) {
  TField* pesoBruto = DataSet.FieldByName("PESO_BRUTO");
  DataSet.FieldByName("PESO_EXPEDIDO")->SetValue(pesoBruto->Value());
  const double quantidade = DataSet.FieldByName("QUANTIDADE_EXPEDIDA")->AsFloat();
  // Refused before anything is written, so no transaction is open at this point on account of this
  // handler.
  if (quantidade <= 0) {
    MessageDlg("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!",
               mtWarning, {mbOK}, 0);
    Abort();
  }
  const Variant item = DataSet.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
  const Variant pedido = DataSet.FieldByName("SEQUENCIAL_PEDIDO")->Value();
  // The joins are inner ones, so a product without packaging gives no row and the packaging weight
  // counts as 0.
  auto embalagem = AbreQuery(
      "SELECT NVL(:QUANTIDADE * EM.PESO, 0) PESO_EMBALAGEM\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR, VORTA_VEN.EMBALAGEM EM\n"
      " WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "   AND EM.ID_EMBALAGEM = PR.ID_EMBALAGEM\n"
      "   AND IP.SEQUENCIAL_ITEM_PEDIDO = :ITEM",
      {{"QUANTIDADE", Variant(quantidade)}, {"ITEM", item}});
  const double pesoEmbalagem = embalagem->IsEmpty() ? 0 : embalagem->Fields(0)->AsFloat();

  // The item and its order's shipped flag are written together.
  TDatabase* banco = Q_ItensSemLeitorUlvenor->Database();
  const bool propria = !banco->InTransaction();
  if (propria) banco->StartTransaction();
  try {
    // Ten boxes of 0.2 kg and a gross weight of 52 give 2 kg of packaging and a net weight of 50.
    // With a gross weight of 0 both weights take the quantity instead.
    auto grava = vorta::NovaQuery(
        {"UPDATE vorta_ven.item_pedido", "   SET quantidade_peso = decode(:peso, 0, :quantidade,",
         "                                (:peso - :peso_embalagem)),",
         "       quantidade_expedido = :quantidade,", "       quantidade_faturar = :quantidade,",
         "       quantidade_peso_bruto = decode(:peso, 0, :quantidade, :peso)",
         " WHERE sequencial_item_pedido = :sequencial_item_pedido"});
    grava->ParamByName("peso").SetAsFloat(pesoBruto->AsFloat());
    grava->ParamByName("quantidade").SetAsFloat(quantidade);
    grava->ParamByName("peso_embalagem").SetAsFloat(pesoEmbalagem);
    grava->ParamByName("sequencial_item_pedido").SetValue(item);
    grava->ExecSQL();

    Q_VerificaItensSemLeitorUlvenor->Close();
    Q_VerificaItensSemLeitorUlvenor->ParamByName("SEQUENCIAL_ROMANEIO")
        .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    Q_VerificaItensSemLeitorUlvenor->ParamByName("sequencial_pedido").SetValue(pedido);
    // Counts after the item was written and in the same transaction, so the numbers include this
    // post.
    Q_VerificaItensSemLeitorUlvenor->Open();
    // The order counts as shipped when all its items in this list are.
    const bool expedido =
        Q_VerificaItensSemLeitorUlvenor->FieldByName("TOTAL_EXPEDIDO")->AsFloat() >=
        Q_VerificaItensSemLeitorUlvenor->FieldByName("TOTAL")->AsFloat();
    auto pedidoExpedido =
        vorta::NovaQuery({"UPDATE /*PRG #285*/ vorta_ven.pedido", "   SET expedido = :expedido",
                          " WHERE sequencial_pedido = :old_sequencial_pedido"});
    pedidoExpedido->ParamByName("expedido").SetAsFloat(expedido ? 1 : 0);
    pedidoExpedido->ParamByName("old_sequencial_pedido").SetValue(pedido);
    pedidoExpedido->ExecSQL();
    if (propria) banco->Commit();
  } catch (...) {
    if (propria && banco->InTransaction()) banco->Rollback();
    throw;
  }
  // The totals are read after the commit. The list itself is reopened by the handler that follows
  // the post.
  Q_TotalItensUlvenor->Close();
  Q_TotalItensUlvenor->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_TotalItensUlvenor->Open();
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorUlvenorAfterPost(TDataSet&) {
  // The posted row is only a local copy; reading again shows net weight and packaging as they were
  // stored.
  ReabreItensSemLeitorUlvenor();
}

// Works on the values the caller put into the object. A base of 1,000 at 12 percent gives 120.00.
// With the flag the result is stored on the order at once; without it only the value is returned,
// for a row that is about to be posted anyway.
Variant TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar) {
  const double valor = Arredonda(2, FAliquota / 100 * FBase);
  if (pGravar) {
    auto q = NovaQuery({"UPDATE VORTA_VEN.PEDIDO SET",
                        "       FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,",
                        "       FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO,",
                        "       FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO,",
                        "       FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO,",
                        "       FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO",
                        " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"});
    q->ParamByName("FRETE_BASE_ICMS_RETENCAO").SetValue(Variant(FBase));
    q->ParamByName("FRETE_ALIQUOTA_ICMS_RETENCAO").SetValue(Variant(FAliquota));
    q->ParamByName("FRETE_VALOR_ICMS_RETENCAO").SetValue(Variant(valor));
    q->ParamByName("FRETE_CFOP_RETENCAO").SetValue(Variant(FCFOP));
    // The service value stored is the same as the base.
    q->ParamByName("FRETE_VALOR_SERVICO_RETENCAO").SetValue(Variant(FBase));
    q->ParamByName("SEQUENCIAL_PEDIDO").SetValue(Variant(FSeqPedido));
    q->ExecSQL();
  }
  return Variant(valor);
}

// Builds the manual and the automatic order grids, the queries for price and permission, and the
// freight handlers. It uses the panel, edits and buttons the constructor made before calling it.
void TF_Faturamento_Detalhe_Romaneio::CriaFrete() {
  TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
  lblValorFrete = make<TLabel>(this, "lblValorFrete", pnlFreteTela);
  lblValorFrete->Caption = "Valor Frete (Kg)";
  DBEdit_ValorFrete->OnExit = [this](TObject* s) { edtValorFreteExit(s); };
  chkPagarEntrega = make<TcxDBCheckBox>(this, "chkPagarEntrega", pnlFreteTela);
  chkPagarEntrega->Caption = "Pagar Taxa No. Entregas";
  if (ds) chkPagarEntrega->bind(ds, "PAGAR_ENTREGA");
  btnCalcularFrete->OnClick = [this](TObject* s) { b_CalcularFreteClick(s); };
  btnFecharFrete->OnClick = [this](TObject* s) { b_FecharFreteClick(s); };
  btnAlterar->OnClick = [this](TObject* s) { b_AlterarFreteClick(s); };

  // While the load is within capacity the freight is that of the full vehicle, shared by weight:
  // at 0.10 per kg and 10,000 kg capacity it is 1,000, and an order of 2,000 kg in a load of 8,000
  // bears 250. Above capacity each order pays by its own weight, here 200. Additional expenses are
  // added in both cases. A weight of 0 is handled first, which keeps the division valid.
  Q_PedidoFrete = NovaQuery(
      "Q_PedidoFrete",
      "SELECT /*PRG#4407*/ M.*, NVL(M.RATEIO_PEDIDO, 1) RATEIO_FRETE,\n"
      "       M.COBRAR_MAXIMO COBRAR_FRETE_VENDA,\n"
      "       ROUND(CASE WHEN M.PESO_BRUTO = 0 THEN 0\n"
      "                  WHEN M.PESO_BRUTO_TOTAL > M.CAPACIDADE_CARGA\n"
      "                    THEN NVL(M.VALOR_FRETE, 0) * M.PESO_BRUTO + M.DESPESA_ADICIONAL\n"
      "                  ELSE ROUND(M.TOTAL_FRETE_ROMANEIO / M.PESO_BRUTO_TOTAL * M.PESO_BRUTO\n"
      "                             + M.DESPESA_ADICIONAL, 2) END, 2) FRETE_PEDIDO\n"
      "  FROM (SELECT I.*, SUM(I.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,\n"
      "               SUM(I.DESPESA_ADICIONAL) OVER () DESPESA_ADICIONAL_TOTAL,\n"
      "               SUM(NVL(I.VALOR_FRETE_PAGAR, 0)) OVER () TOTAL_FRETE_PAGAR,\n"
      "               SUM(I.PEDIDO_INTERESTADUAL) OVER () POSSUI_PEDIDO_INTERESTADUAL,\n"
      "               MAX(I.HABILITA_FRETE_CLIENTE) OVER () COBRAR_MAXIMO,\n"
      "               NVL(I.VALOR_FRETE, 0) * NVL(I.CAPACIDADE_CARGA, 0) TOTAL_FRETE_ROMANEIO\n"
      "          FROM (" +
          PedidosDoRomaneio() +
          ") I) M\n"
          " ORDER BY M.NUMERO_PEDIDO");
  UPD_PedidoFrete = make<TUpdateSQL>(this, "UPD_PedidoFrete");
  // Only what the clerk may edit, with the retained values derived from it, is stored. The freight
  // to pay is not here, because the package computes it.
  UPD_PedidoFrete->ModifySQL.SetText(
      "update /*PRG#4407*/ VORTA_VEN.PEDIDO\n"
      "   set DESPESA_ADICIONAL = :DESPESA_ADICIONAL,\n"
      "       FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,\n"
      "       FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO,\n"
      "       FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO,\n"
      "       FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO,\n"
      "       FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO,\n"
      "       VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE\n"
      " where SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
  Q_PedidoFrete->CachedUpdates = true;
  Q_PedidoFrete->UpdateObject = UPD_PedidoFrete;
  Q_PedidoFrete->AfterOpen = [this](TDataSet& d) { Q_PedidoFreteAfterOpen(d); };
  Q_PedidoFrete->BeforePost = [this](TDataSet& d) { Q_PedidoFreteBeforePost(d); };
  Q_PedidoFrete->AfterPost = [this](TDataSet& d) { Q_PedidoFreteAfterPost(d); };
  Q_PedidoFrete->AfterScroll = [this](TDataSet& d) { Q_PedidoFreteAfterScroll(d); };
  DS_PedidoFrete = make<TDataSource>(this, "DS_PedidoFrete");
  DS_PedidoFrete->SetDataSet(Q_PedidoFrete);

  // Carries totals over all orders on each row, so the first row is enough to read them. An order
  // without a sharing flag counts as shared.
  Q_FretePedidoAutomatico =
      NovaQuery("Q_FretePedidoAutomatico",
                "SELECT /*PRG#4407*/ I.*, NVL(I.RATEIO_PEDIDO, 1) RATEIO_FRETE,\n"
                "       SUM(I.PEDIDO_INTERESTADUAL) OVER () POSSUI_FORA_ESTADO,\n"
                "       COUNT(*) OVER () QUANTIDADE_PEDIDO,\n"
                "       SUM(I.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,\n"
                "       SUM(NVL(I.VALOR_FRETE, 0)) OVER () VALOR_FRETE_TOTAL,\n"
                "       SUM(NVL(I.VALOR_FRETE_PAGAR, 0)) OVER () VALOR_FRETE_PAGAR_TOTAL,\n"
                "       MAX(I.HABILITA_FRETE_CLIENTE) OVER () COBRAR_FRETE_VENDA\n"
                "  FROM (" +
                    PedidosDoRomaneio() +
                    ") I\n"
                    " ORDER BY I.NUMERO_PEDIDO");
  UPD_FretePedidoAutomatico = make<TUpdateSQL>(this, "UPD_FretePedidoAutomatico");
  // Narrower than the manual update: with automatic freight the clerk changes only what the client
  // pays and the sharing flag.
  UPD_FretePedidoAutomatico->ModifySQL.SetText(
      "update VORTA_VEN.PEDIDO\n"
      "   set VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE\n"
      " where SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");
  Q_FretePedidoAutomatico->CachedUpdates = true;
  Q_FretePedidoAutomatico->UpdateObject = UPD_FretePedidoAutomatico;
  Q_FretePedidoAutomatico->AfterOpen = [this](TDataSet& d) { Q_FretePedidoAutomaticoAfterOpen(d); };
  Q_FretePedidoAutomatico->AfterScroll = [this](TDataSet& d) {
    Q_FretePedidoAutomaticoAfterScroll(d);
  };
  Q_FretePedidoAutomatico->AfterPost = [this](TDataSet& d) { Q_FretePedidoAutomaticoAfterPost(d); };
  DS_FretePedidoAutomatico = make<TDataSource>(this, "DS_FretePedidoAutomatico");
  DS_FretePedidoAutomatico->SetDataSet(Q_FretePedidoAutomatico);

  // Reads the carrier's charges and the vehicle's price. The delivery fee applies only when paying
  // it is ticked and there are more orders than the carrier includes: with 5 included, the sixth
  // brings it in. Amounts per ton become amounts per kilogram by dividing by 1,000. An item
  // without a sector fits any sector.
  Q_ValoresTelaAutomatico = NovaQuery(
      "Q_ValoresTelaAutomatico",
      "SELECT CASE WHEN NVL(T.UTILIZA_DESPESAS_DESCARGA, 0) = 1\n"
      "            THEN ROUND(NVL(T.VALOR_DESCARGA_TONELADA, 0) / 1000, 2) ELSE 0 END "
      "VALOR_DESCARGA,\n"
      "       CASE WHEN :QUANTIDADE_PEDIDO > NVL(T.QUANTIDADE_ENTREGA, 0) AND :PAGAR_ENTREGA = 1\n"
      "            THEN ROUND(NVL(T.VALOR_ENTREGA, 0) / 1000, 2) ELSE 0 END VALOR_ENTREGA,\n"
      "       DECODE(NVL(PI.TIPO_VALOR, 'P'), 'F', 'Valor Frete', 'P', 'Valor Frete (Kg)',\n"
      "              'C', 'Frete Combinado', 'M', 'Valor Frete (Km)') LABEL_FRETE,\n"
      "       NVL((SELECT F.VALOR FROM VORTA_VEN.PRECO_FRETE_DESTINO_FROTA F,\n"
      "                               VORTA_FRO.EQUIPAMENTO EQ\n"
      "             WHERE F.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM\n"
      "               AND EQ.CODIGO_EQUIPAMENTO = :CODIGO_VEICULO\n"
      "               AND F.TIPO_FROTA = EQ.CODIGO_TIPO), 0) VALOR_FRETE,\n"
      "       T.UTILIZA_DESPESAS_PEDAGIO, T.UTILIZA_DESPESAS_SEGURO, T.UTILIZA_DESPESAS_DESCARGA,\n"
      "       T.UTILIZA_DESPESAS_ADICIONAIS, T.PERMITE_ALTERAR_PEDAGIO, T.PERMITE_ALTERAR_SEGURO,\n"
      "       T.PERMITE_ALTERAR_DESCARGA, T.PERMITE_ALTERAR_DESP_ADICIO, T.VALOR_PEDAGIO,\n"
      "       T.VALOR_SEGURO, T.VALOR_DESPESAS_ADICIONAIS, T.VALOR_DESCARGA_TONELADA,\n"
      "       T.DESCONSIDERAR_CAPACIDADE\n"
      "  FROM VORTA_VEN.TRANSPORTADORA_FRETE_VENDA T, VORTA_VEN.CALCULO_FRETE C,\n"
      "       VORTA_VEN.PRECO_FRETE_DESTINO_ITEM PI\n"
      " WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
      "   AND C.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE\n"
      "   AND PI.ID_PRECO_FRETE_DESTINO (+) = C.ID_PRECO_FRETE_DESTINO\n"
      "   AND (PI.ID_SETOR_ENTREGA IS NULL OR PI.ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA)");
  DS_ValoresTelaAutomatico = make<TDataSource>(this, "DS_ValoresTelaAutomatico");
  DS_ValoresTelaAutomatico->SetDataSet(Q_ValoresTelaAutomatico);
  // Used to refuse the calculation here when the table works with weight ranges.
  Q_VerificaTipoTabelaFrete =
      NovaQuery("Q_VerificaTipoTabelaFrete",
                "SELECT PI.TIPO_VALOR\n"
                "  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.TRANSPORTADORA_FRETE_VENDA T,\n"
                "       VORTA_VEN.CALCULO_FRETE C, VORTA_VEN.PRECO_FRETE_DESTINO_ITEM PI\n"
                " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                "   AND T.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
                "   AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
                "   AND C.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE\n"
                "   AND PI.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO\n"
                "   AND PI.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA");
  Q_Distancia_km = NovaQuery("Q_Distancia_km",
                             "SELECT ST.DISTANCIA_KM FROM VORTA_VEN.SETOR_ENTREGA ST\n"
                             " WHERE ST.CODIGO_SETOR_ENTREGA = :CODIGO_SETOR_ENTREGA");
  Q_ValorFrete = NovaQuery("Q_ValorFrete",
                           "SELECT R.VALOR_FRETE FROM VORTA_VEN.ROMANEIO R\n"
                           " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  DS_ValorFrete = make<TDataSource>(this, "DS_ValorFrete");
  DS_ValorFrete->SetDataSet(Q_ValorFrete);
  // One row always comes back, as both values are sums. The gross weight is summed order by order
  // with the same expression the grids use.
  Q_PesoBruto = NovaQuery("Q_PesoBruto", std::string("SELECT NVL(SUM(") + kPesoBrutoPedido +
                                             "), 0) PESO_BRUTO,\n"
                                             "       (SELECT NVL(SUM(IP.QUANTIDADE_PESO), 0)\n"
                                             "          FROM VORTA_VEN.ITEM_PEDIDO IP,\n"
                                             "               VORTA_VEN.PEDIDO PD\n"
                                             "         WHERE IP.SEQUENCIAL_PEDIDO = "
                                             "PD.SEQUENCIAL_PEDIDO\n"
                                             "           AND PD.SEQUENCIAL_ROMANEIO = "
                                             ":SEQUENCIAL_ROMANEIO) PESO_LIQUIDO\n"
                                             "  FROM VORTA_VEN.PEDIDO P\n"
                                             " WHERE P.SEQUENCIAL_ROMANEIO = "
                                             ":SEQUENCIAL_ROMANEIO");
  Q_Funcionario =
      NovaQuery("Q_Funcionario",
                "SELECT NVL(F.PERMITE_FECHAMENTO_FRETE_VENDA, 0) PERMITE_FECHAMENTO_FRETE_VENDA\n"
                "  FROM VORTA_RH.FUNCIONARIO F\n"
                " WHERE TRIM(UPPER(F.USERNAME)) = TRIM(UPPER(:USUARIO))");

  // The version's first digit decides: "3.10" gives 3 and offers only the listed codes, "4.00"
  // gives 4 and offers all. Sorting puts the lowest code first, which AbreFrete takes as the
  // default.
  Q_ModalidadePadrao =
      NovaQuery("Q_ModalidadePadrao",
                "SELECT M.CODIGO_MODALIDADE_FRETE,\n"
                "       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) "
                "DESCRICAO\n"
                "  FROM VORTA_FIS.MODALIDADE_FRETE_NFE M\n"
                " WHERE (M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)\n"
                "        OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3)\n"
                " ORDER BY M.CODIGO_MODALIDADE_FRETE");
  DS_ModalidadePadrao = make<TDataSource>(this, "DS_ModalidadePadrao");
  DS_ModalidadePadrao->SetDataSet(Q_ModalidadePadrao);
  DBLookupModalidadeFrete->ListSource = DS_ModalidadePadrao;
  DBLookupModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  DBLookupModalidadeFrete->ListField = "DESCRICAO";

  DBEdit_ValorEntrega = make<TDBEdit>(this, "DBEdit_ValorEntrega", pnlFreteTela);
  DBEdit_ValorEntrega->bind(DS_ValoresTelaAutomatico, "VALOR_ENTREGA");
  DBEdit_ValorEntrega->ReadOnly = true;
  DBEdit_TotalFrete = make<TDBEdit>(this, "DBEdit_TotalFrete", pnlFreteTela);
  DBEdit_TotalFrete->bind(DS_ValorFrete, "VALOR_FRETE");
  DBEdit_TotalFrete->ReadOnly = true;

  struct Coluna {
    const char* campo;
    const char* titulo;
    bool editavel;
  };
  // Makes a grid with its view and returns both. The sharing flag becomes a check box, and two
  // technical columns stay hidden but available to the code.
  auto grade = [this](const char* nome, TTabSheet* pagina, TDataSource* fonte,
                      std::initializer_list<Coluna> colunas) {
    auto* grid = make<TcxGrid>(this, nome, pagina);
    grid->Align = alClient;
    auto* view = make<TcxGridDBTableView>(this, std::string(nome) + "DBTableView1");
    view->DataController.SetDataSource(fonte);
    for (const Coluna& c : colunas) {
      TcxGridDBColumn* col = view->CreateColumn();
      col->DataBinding.FieldName = c.campo;
      col->Caption = c.titulo;
      col->Options.Editing = c.editavel;
      if (std::string(c.campo) == "RATEIO_FRETE") col->Properties.CheckBox = true;
      if (std::string(c.campo) == "SEQUENCIAL_PEDIDO" ||
          std::string(c.campo) == "HABILITA_FRETE_CLIENTE")
        col->Visible = false;
    }
    grid->AddLevel(view);
    return std::pair{grid, view};
  };
  // VALOR_FRETE is editable here, but the scroll handler opens or closes it for each order by
  // whether the client is charged.
  std::tie(cxGrid1, cxGrid1DBTableView1) =
      grade("cxGrid1", tbsFretesPedidoManual, DS_PedidoFrete,
            {{"SEQUENCIAL_PEDIDO", "Sequencial", false},
             {"NUMERO_PEDIDO", "Pedido", false},
             {"CATEGORIA", "Categoria", false},
             {"RAZAO_SOCIAL", "Cliente", false},
             {"CIDADE", "Cidade", false},
             {"DESPESA_ADICIONAL", "Despesas Adicionais", true},
             {"PESO_BRUTO", "Peso Bruto", false},
             {"VALOR_FRETE", "Frete à Receber Cliente", true},
             {"VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", false},
             {"RATEIO_FRETE", "Rateio Frete", true},
             {"FRETE_BASE_ICMS_RETENCAO", "Base Retenção ICMS", true},
             {"FRETE_ALIQUOTA_ICMS_RETENCAO", "Alíquota Retenção", true},
             {"FRETE_VALOR_ICMS_RETENCAO", "Valor ICMS Retido", false},
             {"FRETE_CFOP_RETENCAO", "Nat. Operação", true},
             {"HABILITA_FRETE_CLIENTE", "Habilita", false}});
  cxGrid1->OnEnter = [this](TObject* s) { cxGrid1Enter(s); };
  cxGrid1->OnExit = [this](TObject* s) { cxGrid1Exit(s); };
  std::tie(cxGridAutomatico, cxGridAutomaticoDBTableView1) =
      grade("cxGridAutomatico", tbsFretesPedidoAutomatico, DS_FretePedidoAutomatico,
            {{"NUMERO_PEDIDO", "Pedido", false},
             {"CATEGORIA", "Categoria", false},
             {"RAZAO_SOCIAL", "Cliente", false},
             {"CIDADE", "Cidade", false},
             {"DESPESA_ADICIONAL", "Despesas Adicionais", false},
             {"PESO_BRUTO", "Peso Bruto", false},
             {"VALOR_FRETE", "Frete à Receber Cliente", true},
             {"VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", false},
             {"RATEIO_FRETE", "Rateio Frete", true},
             {"HABILITA_FRETE_CLIENTE", "Habilita", false}});
}

// Finds the price that fits carrier, vehicle type, sector and distance, and adds the bonuses. Type
// K takes the price of the weight range that holds the net weight. The distance bonus counts the
// kilometres beyond the start of the range: from 100 to 150 km at 2.00 gives 100. The second bonus
// applies when the gross weight exceeds the agreed maximum.
void TF_Faturamento_Detalhe_Romaneio::CriaTabelaFrete() {
  Q_TabelaPreco = NovaQuery(
      "Q_TabelaPreco",
      std::string(
          "SELECT Y.*, Y.VALOR + Y.BONUS_KM + Y.BONUS_PESO VALOR_TOTAL_FRETE\n"
          "  FROM (SELECT X.*,\n"
          "               CASE WHEN X.TIPO_VALOR = 'K' THEN\n"
          "                 (SELECT MAX(FK.VALOR) FROM VORTA_VEN.PRECO_FRETE_FAIXA_KG FK\n"
          "                   WHERE FK.ID_PRECO_FRETE_DESTINO_FROTA = "
          "X.ID_PRECO_FRETE_DESTINO_FROTA\n"
          "                     AND X.PESO_LIQUIDO_ROMANEIO BETWEEN FK.FAIXA_KG_INICIAL\n"
          "                                                     AND FK.FAIXA_KG_FINAL)\n"
          "               ELSE X.VALOR_FROTA END VALOR,\n"
          "               CASE WHEN X.FAIXA_KM_INICIAL < :DISTANCIA_KM\n"
          "                 THEN NVL(X.VALOR_BONUS_KM, 0) * (:DISTANCIA_KM - X.FAIXA_KM_INICIAL)\n"
          "                 ELSE 0 END BONUS_KM,\n"
          "               CASE WHEN NVL(X.PESO_MAXIMO, 0) > 0 AND X.PESO_MAXIMO < "
          "X.PESO_BRUTO_ROMANEIO\n"
          "                 THEN NVL(X.VALOR_BONUS_KM_PESO, 0) * (:DISTANCIA_KM - "
          "X.FAIXA_KM_INICIAL)\n"
          "                 ELSE 0 END BONUS_PESO\n"
          "          FROM (SELECT PF.ID_PRECO_FRETE_DESTINO || ' - ' || PF.DESCRICAO "
          "DESCRICAO_TABELA,\n"
          "                       TF.DESCRICAO DESCRICAO_FROTA, P.TIPO_VALOR,\n"
          "                       DECODE(P.TIPO_VALOR, 'F', 'Valor Fechado', 'P', 'Peso',\n"
          "                              'C', 'Combinado', 'K', 'Faixa Kg', 'M', 'Faixa Km')\n"
          "                         DESCRICAO_TIPO_VALOR,\n"
          "                       E.CAPACIDADE_CARGA, TF.CAPACIDADE_KG, KM.FATOR, KM.TIPO,\n"
          "                       KM.VALOR_BONUS_KM, KM.VALOR_BONUS_KM_PESO, "
          "KM.FAIXA_KM_INICIAL,\n"
          "                       F.PESO_MAXIMO, F.VALOR VALOR_FROTA, "
          "F.ID_PRECO_FRETE_DESTINO_FROTA,\n"
          "                       R.CODIGO_VEICULO,\n"
          "                       (SELECT NVL(SUM(") +
          kPesoBrutoPedido +
          "), 0) FROM VORTA_VEN.PEDIDO P\n"
          "                         WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)\n"
          "                         PESO_BRUTO_ROMANEIO,\n"
          "                       (SELECT NVL(SUM(IP.QUANTIDADE_PESO), 0)\n"
          "                          FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD\n"
          "                         WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
          "                           AND PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)\n"
          "                         PESO_LIQUIDO_ROMANEIO\n"
          "                  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.TRANSPORTADORA_FRETE_VENDA T,\n"
          "                       VORTA_VEN.CALCULO_FRETE C, VORTA_VEN.PRECO_FRETE_DESTINO PF,\n"
          "                       VORTA_VEN.PRECO_FRETE_DESTINO_ITEM P, VORTA_FRO.EQUIPAMENTO E,\n"
          "                       VORTA_VEN.PRECO_FRETE_DESTINO_FROTA F,\n"
          "                       VORTA_VEN.PRECO_FRETE_FAIXA_KM KM, VORTA_FRO.TIPO_FROTA TF\n"
          "                 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
          "                   AND T.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
          "                   AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
          // A romaneio that hands its load over, or the one that takes it, is
          // priced by the carrier's transshipment calculation.
          "                   AND C.ID_CALCULO_FRETE =\n"
          "                       CASE WHEN NVL(R.TRANSBORDO_CARGA, 0) = 0\n"
          "                             AND NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0\n"
          "                            THEN T.ID_CALCULO_FRETE ELSE T.ID_CALCULO_TRANSBORDO END\n"
          "                   AND PF.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO\n"
          "                   AND P.ID_PRECO_FRETE_DESTINO = PF.ID_PRECO_FRETE_DESTINO\n"
          "                   AND ((NVL(R.TRANSBORDO_CARGA, 0) = 0\n"
          "                         AND NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 1\n"
          "                         AND P.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA)\n"
          "                     OR ((NVL(R.TRANSBORDO_CARGA, 0) = 1\n"
          "                          OR NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0)\n"
          "                         AND P.ID_SETOR_ENTREGA IN\n"
          "                             (SELECT NVL(RO.ID_SETOR_ENTREGA, CLI.ID_SETOR_ENTREGA)\n"
          "                                FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO,\n"
          "                                     VORTA_FIN.CLIENTE CLI\n"
          "                               WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
          "                                 AND (RO.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
          "                                      OR RO.SEQUENCIAL_ROMANEIO_MESTRE =\n"
          "                                         R.SEQUENCIAL_ROMANEIO)\n"
          "                                 AND CLI.CODIGO_CLIENTE = PD.CODIGO_CLIENTE)))\n"
          "                   AND E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
          "                   AND F.ID_PRECO_FRETE_DESTINO_ITEM = P.ID_PRECO_FRETE_DESTINO_ITEM\n"
          "                   AND F.TIPO_FROTA = E.CODIGO_TIPO\n"
          "                   AND KM.ID_PRECO_FRETE_DESTINO_FROTA = "
          "F.ID_PRECO_FRETE_DESTINO_FROTA\n"
          "                   AND :DISTANCIA_KM BETWEEN KM.FAIXA_KM_INICIAL AND "
          "KM.FAIXA_KM_FINAL\n"
          "                   AND TF.ID_TIPO_FROTA (+) = E.CODIGO_TIPO) X) Y");

  grpTabelaFrete = make<TGroupBox>(this, "grpTabelaFrete", tbsFrete);
  grpTabelaFrete->Caption = "Tabela Frete";
  auto rotulo = [this](const char* nome, TWinControl* pai) {
    return make<TLabel>(this, nome, pai);
  };
  lblTabela = rotulo("lblTabela", grpTabelaFrete);
  lblTipoFrota = rotulo("lblTipoFrota", grpTabelaFrete);
  lblCapacidadeKg = rotulo("lblCapacidadeKg", grpTabelaFrete);
  lblTipoValor = rotulo("lblTipoValor", grpTabelaFrete);
  lblValorTabela = rotulo("lblValorTabela", grpTabelaFrete);
  lblPorKm = rotulo("lblPorKm", grpTabelaFrete);
  // Holds the breakdown of price and bonuses, which AtualizaTabelaFrete shows for tables of type
  // FB only.
  pnlBonus = make<TPanel>(this, "pnlBonus", grpTabelaFrete);
  lblValorFechado = rotulo("lblValorFechado", pnlBonus);
  lblBonusKm = rotulo("lblBonusKm", pnlBonus);
  lblBonusPeso = rotulo("lblBonusPeso", pnlBonus);
  lblTotalFreteTabela = rotulo("lblTotalFreteTabela", pnlBonus);
  lblPesoAcima = rotulo("lblPesoAcima", pnlBonus);
  pgc_dados_gerais->OnChange = [this](TObject* s) { pgc_dados_geraisChange(s); };
}

// Reads weight, distance and price for the stored romaneio and fills the labels. The distance is
// opened before the price, because it is one of its parameters; an unknown sector gives a distance
// of 0.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTabelaFrete() {
  AbreComRomaneio(Q_PesoBruto);
  Formatos(*Q_PesoBruto, {"PESO_BRUTO", "PESO_LIQUIDO"}, "#,###,###,##0.000");
  Q_Distancia_km->Close();
  Q_Distancia_km->ParamByName("CODIGO_SETOR_ENTREGA")
      .SetValue(MainTable->FieldByName("CODIGO_SETOR_ENTREGA")->Value());
  Q_Distancia_km->Open();
  Formatos(*Q_Distancia_km, {"DISTANCIA_KM"}, "#,###,###,##0.00");
  Q_TabelaPreco->Close();
  Q_TabelaPreco->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_TabelaPreco->ParamByName("DISTANCIA_KM")
      .SetValue(Q_Distancia_km->IsEmpty() ? Variant(0)
                                          : Q_Distancia_km->FieldByName("DISTANCIA_KM")->Value());
  Q_TabelaPreco->Open();
  TQuery& t = *Q_TabelaPreco;
  Formatos(t, {"CAPACIDADE_CARGA", "CAPACIDADE_KG"}, ",0.000");
  Formatos(t, {"VALOR", "BONUS_KM", "BONUS_PESO", "VALOR_TOTAL_FRETE"}, "##,###,##0.00");
  // With no fitting price the labels are emptied, so those of another vehicle or sector do not
  // remain.
  if (t.IsEmpty()) {
    for (TLabel* l :
         {lblTabela, lblTipoFrota, lblCapacidadeKg, lblTipoValor, lblValorTabela, lblPorKm,
          lblValorFechado, lblBonusKm, lblBonusPeso, lblTotalFreteTabela, lblPesoAcima})
      l->Caption = "";
    pnlBonus->Hide();
    return;
  }
  // DisplayText applies the formats set above, so those must come before it.
  auto texto = [&t](const char* campo) { return t.FieldByName(campo)->DisplayText(); };
  lblTabela->Caption = texto("DESCRICAO_TABELA");
  lblTipoFrota->Caption = texto("DESCRICAO_FROTA");
  // Falls back to the capacity of the vehicle type when the romaneio has no vehicle code.
  lblCapacidadeKg->Caption = Numero(t.FieldByName("CODIGO_VEICULO")) <= 0
                                 ? texto("CAPACIDADE_KG")
                                 : texto("CAPACIDADE_CARGA");
  const std::string tipoValor = t.FieldByName("TIPO_VALOR")->AsString();
  const bool porKm = tipoValor == "M";
  lblValorTabela->Caption = texto("VALOR");
  lblTipoValor->Caption = texto("DESCRICAO_TIPO_VALOR");
  // A price by kilometre shows its factor instead of the value. A type with bonuses hides value
  // and type and shows the panel, which is decided after this and so overrides it.
  lblValorTabela->SetVisible(!porKm);
  lblTipoValor->SetVisible(true);
  lblPorKm->SetVisible(porKm);
  const std::string tipo = t.FieldByName("TIPO")->AsString();
  lblPorKm->Caption = "- Fator:" + texto("FATOR") +
                      (tipo == "R"   ? " Peso Real(Bruto) qdo acima da capacidade"
                       : tipo == "C" ? " Capacidade Frota"
                                     : "");
  const bool bonus = tipoValor == "FB";
  pnlBonus->SetVisible(bonus);
  if (bonus) {
    lblValorTabela->Hide();
    lblTipoValor->Hide();
  }
  lblValorFechado->Caption = texto("VALOR");
  lblBonusKm->Caption = texto("BONUS_KM");
  lblBonusPeso->Caption = texto("BONUS_PESO");
  lblTotalFreteTabela->Caption = texto("VALOR_TOTAL_FRETE");
  lblPesoAcima->Caption = "(Acima Peso Combinado " +
                          FormatFloat("#,##0.000", Numero(t.FieldByName("PESO_MAXIMO"))) + " Kg)";
}

void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(TObject*) {
  if (!tbsFrete->TabVisible) return;
  // The price statement reads the stored romaneio, so pending changes are saved before the tab
  // shows its price.
  if (EmEdicao(MainTable)) {
    MainTable->Post();
    Grava();
    MainTable->Edit();
  }
  AtualizaTabelaFrete();
}

bool TF_Faturamento_Detalhe_Romaneio::FreteAutomatico() const {
  // Demands exactly 1, which is stricter than ConfiguraModo, where any value but 0 counts.
  return ParametroNumero("CALCULA_FRETE_AUTOMATICO") == 1;
}

bool TF_Faturamento_Detalhe_Romaneio::FreteFechado() const {
  // The closing date is the only mark of a closed freight; b_FecharFreteClick sets and clears it.
  return !MainTable->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull();
}

// Reopens a query whose only parameter to set is the romaneio. The cursor returns to the first
// row, so callers that need the position must keep it themselves.
void TF_Faturamento_Detalhe_Romaneio::AbreComRomaneio(TQuery* q) {
  q->Close();
  q->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  q->Open();
}

// Saves pending changes for statements and packages that read the stored row, and resumes editing.
// A row that is only browsed is left alone.
void TF_Faturamento_Detalhe_Romaneio::GravaEEdita() {
  if (!EmEdicao(MainTable)) return;
  Grava();
  MainTable->Edit();
}

bool TF_Faturamento_Detalhe_Romaneio::PermiteFechamentoFrete() {
  // Asked at each use, so a permission changed meanwhile counts. An employee who is not found has
  // none.
  Q_Funcionario->Close();
  Q_Funcionario->ParamByName("USUARIO").SetValue(Variant(UsuarioAtual()));
  Q_Funcionario->Open();
  return !Q_Funcionario->IsEmpty() &&
         Q_Funcionario->FieldByName("PERMITE_FECHAMENTO_FRETE_VENDA")->AsFloat() == 1;
}

// Opens the freight data and settles defaults. In automatic mode the order list must be open
// before the carrier's values are computed, since their number of orders comes from it, and the
// buttons follow the values.
void TF_Faturamento_Detalhe_Romaneio::AbreFrete() {
  AbreComRomaneio(Q_PedidoFrete);
  const bool automatico = FreteAutomatico();
  if (F_Faturamento->frete) {
    AtualizaTabelaFrete();
    AbreComRomaneio(Q_ValorFrete);
    Formatos(*Q_ValorFrete, {"VALOR_FRETE"}, "#,###,###,##0.0000");
    if (automatico) {
      AbreComRomaneio(Q_FretePedidoAutomatico);
      AtualizaValoresTela();
      HabilitaBotoesFrete();
      AtualizaFretePedidos();
    } else {
      AtualizaFretePedidos();
      HabilitaBotoesFrete();
    }
  }
  vReterICMSFrete = false;
  // Retention of ICMS concerns manual freight only, and needs an interstate order, the company's
  // option and freight kind E. The four columns appear or vanish with it.
  if (!automatico && !Q_PedidoFrete->IsEmpty())
    vReterICMSFrete = Q_PedidoFrete->FieldByName("POSSUI_PEDIDO_INTERESTADUAL")->AsFloat() >= 1 &&
                      ParametroNumero("RETENCAO_ICMS_FRETE") == 1 &&
                      MainTable->FieldByName("FRETE")->AsString() == "E";
  if (!automatico)
    for (const char* campo : {"FRETE_BASE_ICMS_RETENCAO", "FRETE_ALIQUOTA_ICMS_RETENCAO",
                              "FRETE_VALOR_ICMS_RETENCAO", "FRETE_CFOP_RETENCAO"})
      cxGrid1DBTableView1->GetColumnByFieldName(campo)->Visible = vReterICMSFrete;
  // Made anew at each opening, so no base or rate of an earlier romaneio is carried over.
  cPedidoFrete = std::make_unique<TPedidoFrete>();
  Q_ModalidadePadrao->Close();
  Q_ModalidadePadrao->ParamByName("VERSAO_XML_NFE")
      .SetValue(Variant(Q_Parametros->IsEmpty()
                            ? std::string("3.10")
                            : Q_Parametros->FieldByName("VERSAO_XML_NFE")->AsString()));
  Q_ModalidadePadrao->Open();
  TField* modalidade = MainTable->FieldByName("CODIGO_MODALIDADE_FRETE");
  // An empty modality gets the first of the list. This writes to the row, which FormShow's edit
  // state allows.
  if (modalidade->IsNull() && !Q_ModalidadePadrao->IsEmpty())
    modalidade->SetValue(Q_ModalidadePadrao->FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
}

// Sets the freight controls from modality, permission and closing date. Automatic freight can be
// calculated and closed only with modality 0, permission and an open freight; once closed, only
// reopening is left. Manual freight depends on the permission alone.
void TF_Faturamento_Detalhe_Romaneio::HabilitaBotoesFrete() {
  const bool automatico = FreteAutomatico();
  const bool permissao = PermiteFechamentoFrete();
  const bool fechado = FreteFechado();
  const int modalidade = MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  auto colunasCliente = [this](bool editavel) {
    for (const char* campo : {"VALOR_FRETE", "RATEIO_FRETE"})
      cxGridAutomaticoDBTableView1->GetColumnByFieldName(campo)->Options.Editing = editavel;
  };
  const bool gradeAutomatica = F_Faturamento->frete && automatico;
  if (automatico) {
    bool habilita = false;
    bool cabecalho = true;
    bool colunas = true;
    btnFecharFrete->Caption = "Fechar Frete";
    // The branches run from the strongest reason down. Another modality keeps header and columns
    // usable, a user without permission loses the header, and a closed freight closes header and
    // columns.
    if (modalidade != 0) {
      habilita = false;
    } else if (!permissao) {
      cabecalho = false;
    } else if (!fechado) {
      habilita = true;
      btnFecharFrete->Show();
      AtualizaTabelaFrete();
    } else {
      cabecalho = false;
      colunas = false;
    }
    btnCalcularFrete->SetEnabled(habilita);
    btnFecharFrete->SetEnabled(habilita);
    btnAlterar->SetEnabled(habilita);
    tbsFrete->SetEnabled(habilita);
    pnlEsquerdo->SetEnabled(cabecalho);
    // Comes after the general setting, which had just disabled this button, and gives it back for
    // reopening.
    if (modalidade == 0 && permissao && fechado) {
      btnFecharFrete->Caption = "Reabrir Frete";
      btnFecharFrete->SetEnabled(true);
      btnFecharFrete->Show();
    }
    if (gradeAutomatica) {
      colunasCliente(colunas);
      // With a single order the sharing flag stays editable even when the freight is closed.
      if ((vCodigoModalidadeFrete == 0 || vCodigoModalidadeFrete == 3) &&
          Q_FretePedidoAutomatico->Active() && Q_FretePedidoAutomatico->RecordCount() == 1)
        cxGridAutomaticoDBTableView1->GetColumnByFieldName("RATEIO_FRETE")->Options.Editing = true;
    }
  } else if (modalidade == 0) {
    btnFecharFrete->SetEnabled(permissao);
    // Without permission the button is disabled but not made to appear or vanish.
    btnFecharFrete->SetVisible(permissao || btnFecharFrete->Visible());
    btnFecharFrete->Caption = permissao && fechado ? "Reabrir Frete" : "Fechar Frete";
  }
}

// Takes the carrier's prices and charges into the romaneio. It writes only in edit state, with
// automatic freight and an open order list, so calls from the header's exit handlers do nothing in
// other modes.
void TF_Faturamento_Detalhe_Romaneio::AtualizaValoresTela() {
  if (!Q_Parametros->Active() || MainTable->State() != dsEdit ||
      !Q_FretePedidoAutomatico->Active() || !FreteAutomatico())
    return;
  // Reset before the query, so a carrier without a table leaves no permission of the previous one.
  vPermiteAlterarPedagio = vPermiteAlterarSeguro = false;
  vPermiteAlterarDescarga = vPermiteAlterarDespAdic = false;
  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome); };
  Q_ValoresTelaAutomatico->Close();
  Q_ValoresTelaAutomatico->ParamByName("SEQUENCIAL_TRANSPORTADORA")
      .SetValue(campo("SEQUENCIAL_TRANSPORTADORA")->Value());
  Q_ValoresTelaAutomatico->ParamByName("CODIGO_EMPRESA").SetValue(campo("CODIGO_EMPRESA")->Value());
  Q_ValoresTelaAutomatico->ParamByName("ID_SETOR_ENTREGA")
      .SetValue(campo("ID_SETOR_ENTREGA")->Value());
  Q_ValoresTelaAutomatico->ParamByName("CODIGO_VEICULO").SetValue(campo("CODIGO_VEICULO")->Value());
  Q_ValoresTelaAutomatico->ParamByName("PAGAR_ENTREGA")
      .SetValue(Variant(chkPagarEntrega->Checked() ? 1 : 0));
  Q_ValoresTelaAutomatico->ParamByName("QUANTIDADE_PEDIDO")
      .SetValue(Q_FretePedidoAutomatico->IsEmpty()
                    ? Variant(0)
                    : Q_FretePedidoAutomatico->FieldByName("QUANTIDADE_PEDIDO")->Value());
  Q_ValoresTelaAutomatico->Open();
  if (Q_ValoresTelaAutomatico->IsEmpty()) return;
  Formatos(*Q_ValoresTelaAutomatico, {"VALOR_DESCARGA", "VALOR_ENTREGA"}, ",0.00");
  auto valor = [this](const char* nome) {
    return Numero(Q_ValoresTelaAutomatico->FieldByName(nome));
  };
  auto permite = [&](const char* usa, const char* altera) {
    // A charge may be changed only if the carrier uses it at all.
    return valor(usa) == 1 && valor(altera) == 1;
  };
  vPermiteAlterarPedagio = permite("UTILIZA_DESPESAS_PEDAGIO", "PERMITE_ALTERAR_PEDAGIO");
  vPermiteAlterarSeguro = permite("UTILIZA_DESPESAS_SEGURO", "PERMITE_ALTERAR_SEGURO");
  vPermiteAlterarDescarga = permite("UTILIZA_DESPESAS_DESCARGA", "PERMITE_ALTERAR_DESCARGA");
  vPermiteAlterarDespAdic = permite("UTILIZA_DESPESAS_ADICIONAIS", "PERMITE_ALTERAR_DESP_ADICIO");
  lblValorFrete->Caption = Q_ValoresTelaAutomatico->FieldByName("LABEL_FRETE")->AsString();
  // A closed freight keeps its values, and so does one changed by hand with a justification.
  // Labels and permissions above are refreshed all the same.
  if (FreteFechado() || !Trim(campo("JUSTIFICATIVA_ALTERACAO_FRETE")->AsString()).empty()) return;
  campo("VALOR_FRETE_TABELA")->SetValue(Variant(valor("VALOR_FRETE")));
  campo("VALOR_PEDAGIO")->SetValue(Q_ValoresTelaAutomatico->FieldByName("VALOR_PEDAGIO")->Value());
  campo("VALOR_SEGURO")->SetValue(Q_ValoresTelaAutomatico->FieldByName("VALOR_SEGURO")->Value());
  campo("DESPESA_ADICIONAL_FRETE")
      ->SetValue(Q_ValoresTelaAutomatico->FieldByName("VALOR_DESPESAS_ADICIONAIS")->Value());
  AbreComRomaneio(Q_PesoBruto);
  const double capacidade = Numero(campo("CAPACIDADE_CARGA"));
  const double pesoBruto = Numero(Q_PesoBruto->FieldByName("PESO_BRUTO"));
  const double porTonelada = valor("VALOR_DESCARGA_TONELADA") / 1000;
  // At 20.00 per ton a kilogram costs 0.02. With 10,000 kg capacity and 8,000 kg gross the charge
  // is 200, by capacity; with 12,000 kg it is 240, by weight. The carrier's option to disregard
  // capacity always takes the weight.
  campo("VALOR_DESCARGA")
      ->SetValue(Variant(capacidade >= pesoBruto && valor("DESCONSIDERAR_CAPACIDADE") != 1
                             ? porTonelada * capacidade
                             : porTonelada * pesoBruto));
}

// Offers the container's freight when it differs from the romaneio's. The argument tells whether
// accepting it also recalculates; callers that calculate next pass false so the work is not done
// twice.
void TF_Faturamento_Detalhe_Romaneio::validarFreteContainer(bool recalcularTotal) {
  auto container = AbreQuery(
      "SELECT NVL(MAX(C.VALOR_FRETE),0) VALOR_FRETE, NVL(COUNT(DISTINCT C.ID_CONTAINER),0) "
      "QTD_CONTAINER\n"
      "  FROM VORTA_VEN.CONTAINER C, VORTA_VEN.PEDIDO PD\n"
      " WHERE PD.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n"
      "   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
      {{"SEQUENCIAL_ROMANEIO", MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
  // MAX and COUNT return a row without containers too, so the count is what tells whether there
  // are any.
  if (container->FieldByName("QTD_CONTAINER")->AsFloat() < 1) return;
  TField* valorFrete = MainTable->FieldByName("VALOR_FRETE");
  const double valorContainer = container->FieldByName("VALOR_FRETE")->AsFloat();
  if (valorContainer == Numero(valorFrete)) return;
  // Shown with the field's own format when it has one, so both numbers look as they do on the
  // screen.
  const std::string formato =
      valorFrete->DisplayFormat.empty() ? "0.00" : valorFrete->DisplayFormat;
  const std::string texto = "O Valor do Frete informado no Container(" +
                            FormatFloat(formato, valorContainer) +
                            ") está diferente do valor informado no Fechamento dessa tela(" +
                            FormatFloat(formato, Numero(valorFrete)) + ")." + "\r" +
                            "Deseja usar o valor informado no Container?";
  if (Application().MessageBox(texto, ".:: Atenção ::.", MB_ICONWARNING | MB_YESNO) != IDYES)
    return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  valorFrete->SetValue(Variant(valorContainer));
  if (recalcularTotal) AtualizaFretePedidos();
}

// Brings the orders' freight up to date and decides which columns show. Automatic freight is only
// read again, as its calculation has a button. Manual freight is recalculated by the package when
// a price and a vehicle are present.
void TF_Faturamento_Detalhe_Romaneio::AtualizaFretePedidos() {
  const int modalidade = MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  if (FreteAutomatico()) {
    AbreComRomaneio(Q_FretePedidoAutomatico);
    cxGridAutomaticoDBTableView1->GetColumnByFieldName("VALOR_FRETE_PAGAR")->Visible =
        modalidade == 0;
    // What the carrier is paid and how it is shared matter for modality 0. The client's freight
    // shows when at least one order charges it, as the column holds the maximum over the orders.
    cxGridAutomaticoDBTableView1->GetColumnByFieldName("RATEIO_FRETE")->Visible = modalidade == 0;
    cxGridAutomaticoDBTableView1->GetColumnByFieldName("VALOR_FRETE")->Visible =
        !Q_FretePedidoAutomatico->IsEmpty() &&
        Q_FretePedidoAutomatico->FieldByName("COBRAR_FRETE_VENDA")->AsFloat() > 0;
    return;
  }
  TField* precoTabela = MainTable->FieldByName("VALOR_FRETE_TABELA");
  TField* valorFrete = MainTable->FieldByName("VALOR_FRETE");
  if (precoTabela->IsNull()) DefineValorFrete(valorFrete, Variant(0.0));
  // Without a price or a vehicle there is no freight to compute; the romaneio's value goes to 0
  // and the package is not called.
  if (Numero(precoTabela) <= 0 || Numero(MainTable->FieldByName("CODIGO_VEICULO")) <= 0) {
    DefineValorFrete(valorFrete, Variant(0.0));
    AbreComRomaneio(Q_PedidoFrete);
  } else {
    // The package reads stored data, so the romaneio and then a pending order row are saved before
    // it runs.
    GravaEEdita();
    if (EmEdicao(Q_PedidoFrete)) Q_PedidoFrete->Post();
    try {
      auto q = vorta::NovaQuery(
          {"BEGIN VORTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL(:SEQUENCIAL_ROMANEIO); END;"});
      q->ParamByName("SEQUENCIAL_ROMANEIO")
          .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
      EmTransacao(q.get(), [&] { q->ExecSQL(); });
    } catch (...) {
      // The grid is reopened on failure too, since the rows may have been changed by the post
      // before the call.
      AbreComRomaneio(Q_PedidoFrete);
      throw;
    }
    // Opening the list also carries the new total into the romaneio, through the after-open
    // handler.
    AbreComRomaneio(Q_PedidoFrete);
  }
  cxGrid1DBTableView1->GetColumnByFieldName("VALOR_FRETE_PAGAR")->Visible = modalidade == 0;
  cxGrid1DBTableView1->GetColumnByFieldName("RATEIO_FRETE")->Visible = modalidade == 0;
  cxGrid1DBTableView1->GetColumnByFieldName("VALOR_FRETE")->Visible =
      !Q_PedidoFrete->IsEmpty() && Q_PedidoFrete->FieldByName("COBRAR_FRETE_VENDA")->AsFloat() > 0;
}

// Reacts to a new price. Automatic freight only refreshes the total; manual freight is
// recalculated and, where it applies, the retention of each interstate order with it.
void TF_Faturamento_Detalhe_Romaneio::edtValorFreteExit(TObject*) {
  F_Faturamento->grava_romaneio = false;
  if (!FreteAutomatico()) {
    // The price is per vehicle, so without one the entry is refused instead of being stored as 0.
    if (Numero(MainTable->FieldByName("CODIGO_VEICULO")) <= 0) {
      MessageDlg("ATENÇÃO! É necessário informar o veículo.", mtWarning, {mbOK});
      Abort();
    }
    validarFreteContainer(false);
    AtualizaFretePedidos();
    if (vReterICMSFrete) {
      auto coluna = [this](const char* nome) { return Q_PedidoFrete->FieldByName(nome); };
      const double aliquotaPadrao = ParametroNumero("RETENCAO_ICMS_FRETE_ALIQUOTA");
      const double cfopPadrao = ParametroNumero("RETENCAO_ICMS_FRETE_CFOP");
      try {
        EmTransacao(Q_PedidoFrete, [&] {
          for (Q_PedidoFrete->First(); !Q_PedidoFrete->Eof(); Q_PedidoFrete->Next()) {
            if (Numero(coluna("PEDIDO_INTERESTADUAL")) != 1) continue;
            cPedidoFrete->FSeqPedido = coluna("SEQUENCIAL_PEDIDO")->AsFloat();
            // The base is the freight computed for the order, after the recalculation above. Rate
            // and CFOP of the order win over the company's defaults when they are above 0.
            cPedidoFrete->FBase = Numero(coluna("FRETE_PEDIDO"));
            const double aliquota = Numero(coluna("FRETE_ALIQUOTA_ICMS_RETENCAO"));
            cPedidoFrete->FAliquota = aliquota > 0 ? aliquota : aliquotaPadrao;
            const double cfop = Numero(coluna("FRETE_CFOP_RETENCAO"));
            cPedidoFrete->FCFOP = cfop > 0 ? cfop : cfopPadrao;
            // Stored directly on the order, so the loop does not edit the rows it walks over. The
            // list is reopened afterwards to show the result.
            cPedidoFrete->CalcularManualRetencaoICMSFrete(true);
          }
        });
      } catch (...) {
        AbreComRomaneio(Q_PedidoFrete);
        throw;
      }
      AbreComRomaneio(Q_PedidoFrete);
    }
  }
  AbreComRomaneio(Q_ValorFrete);
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterOpen(TDataSet& ds) {
  Formatos(ds, {"VALOR_FRETE", "VALOR_FRETE_PAGAR"}, "#,###,###,##0.0000");
  Formatos(ds,
           {"DESPESA_ADICIONAL", "PESO_BRUTO", "FRETE_PEDIDO", "FRETE_BASE_ICMS_RETENCAO",
            "FRETE_VALOR_ICMS_RETENCAO", "FRETE_VALOR_SERVICO_RETENCAO", "TOTAL_FRETE_PAGAR",
            "DESPESA_ADICIONAL_TOTAL"},
           "#,###,###,##0.00");
  Formatos(ds, {"FRETE_ALIQUOTA_ICMS_RETENCAO"}, "#0.00");
  // Opening the list updates the romaneio's freight from what its orders pay, but only for open
  // manual freight and while the romaneio is being edited.
  if (!ds.IsEmpty() && !FreteFechado() && !FreteAutomatico() && EmEdicao(MainTable))
    DefineValorFrete(MainTable->FieldByName("VALOR_FRETE"),
                     ds.FieldByName("TOTAL_FRETE_PAGAR")->Value());
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterScroll(TDataSet& ds) {
  if (ds.IsEmpty()) return;
  // Editing depends on the order, so the column is switched for each focused row.
  cxGrid1DBTableView1->GetColumnByFieldName("VALOR_FRETE")->Options.Editing =
      Numero(ds.FieldByName("HABILITA_FRETE_CLIENTE")) != 0;
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteBeforePost(TDataSet& ds) {
  // Kept for the after-post handler, because the old value is gone once the update is committed.
  oldRateioFreteManual = ds.FieldByName("RATEIO_FRETE")->OldValue();
  TField* cfop = ds.FieldByName("FRETE_CFOP_RETENCAO");
  // Only a changed CFOP is looked up, so old rows can be posted without being judged again. An
  // unknown one is emptied before the refusal.
  if (!cfop->IsNull() && cfop->Value().AsString() != cfop->OldValue().AsString()) {
    auto natureza = AbreQuery(
        "SELECT 1 FROM VORTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO",
        {{"CODIGO", Variant(FormatFloat("0", cfop->AsFloat()))}});
    if (natureza->IsEmpty()) {
      cfop->SetValue(Variant());
      MessageDlg("O cfop informado não foi encontrado, por favor verifique!", mtError, {mbOK});
      Abort();
    }
  }
  // A new base or rate gives a new retained value, stored with the row.
  TField* base = ds.FieldByName("FRETE_BASE_ICMS_RETENCAO");
  TField* aliquota = ds.FieldByName("FRETE_ALIQUOTA_ICMS_RETENCAO");
  // Compared as text, so null against null counts as unchanged. The object is asked for the value
  // only, since the row itself is stored right after.
  if (base->Value().AsString() != base->OldValue().AsString() ||
      aliquota->Value().AsString() != aliquota->OldValue().AsString()) {
    cPedidoFrete->FIndexGrid = ds.RecNo();
    cPedidoFrete->FSeqPedido = ds.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    cPedidoFrete->FBase = Numero(base);
    cPedidoFrete->FAliquota = Numero(aliquota);
    cPedidoFrete->FCFOP = Numero(cfop);
    ds.FieldByName("FRETE_VALOR_ICMS_RETENCAO")
        ->SetValue(cPedidoFrete->CalcularManualRetencaoICMSFrete(false));
  }
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterPost(TDataSet& ds) {
  // Read before the list is reopened, which moves the cursor to the first row.
  const Variant novoRateio = ds.FieldByName("RATEIO_FRETE")->Value();
  // The row is stored before the romaneio and the totals are read, as both build on it.
  Q_PedidoFrete->ApplyUpdates();
  Q_PedidoFrete->CommitUpdates();
  AbreComRomaneio(Q_PedidoFrete);
  if (EmEdicao(MainTable)) {
    GravaEEdita();
    const double totalDespesa = Q_PedidoFrete->IsEmpty()
                                    ? 0
                                    : Numero(Q_PedidoFrete->FieldByName("DESPESA_ADICIONAL_TOTAL"));
    // A new total of the orders' expenses is copied to both expense columns of the romaneio and
    // the freight recalculated. With equal totals a recalculation is still due if the sharing flag
    // changed, since that distributes the freight differently.
    if (totalDespesa != Numero(MainTable->FieldByName("DESPESA_ADICIONAL_PEDIDO"))) {
      MainTable->FieldByName("DESPESA_ADICIONAL_PEDIDO")->SetValue(Variant(totalDespesa));
      MainTable->FieldByName("DESPESA_ADICIONAL_FRETE")->SetValue(Variant(totalDespesa));
      AtualizaFretePedidos();
    } else if (novoRateio.AsString() != oldRateioFreteManual.AsString()) {
      AtualizaFretePedidos();
    }
  }
  AbreComRomaneio(Q_PedidoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::b_PesquisaCfopClick(TObject*) {
  // The CFOP goes into the focused order, so there has to be one.
  if (!Q_PedidoFrete->Active() || Q_PedidoFrete->IsEmpty()) return;
  Owned<TF_PesquisaGlobal> pesquisa = Create<TF_PesquisaGlobal>();
  pesquisa->Query->SQL.Add(
      "SELECT /*PRG# 4489*/ CODIGO_NATUREZA_OPERACAO \"Código\", UPPER(NOME) \"Descrição\" FROM "
      "VORTA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'S' and NOME like :wordsearch ORDER BY NOME");
  pesquisa->ResultField = 1;
  pesquisa->WordSearch = true;
  Variant cfop = pesquisa->Open();
  if (cfop.IsNull()) return;
  if (!EmEdicao(Q_PedidoFrete)) Q_PedidoFrete->Edit();
  Q_PedidoFrete->FieldByName("FRETE_CFOP_RETENCAO")->SetValue(cfop);
  // Posts at once, so the chosen code goes through the same validation as a typed one.
  Q_PedidoFrete->Post();
}

// The romaneio is saved when the grid is entered, because the orders' posts and the package read
// the stored row.
void TF_Faturamento_Detalhe_Romaneio::cxGrid1Enter(TObject*) { GravaEEdita(); }

void TF_Faturamento_Detalhe_Romaneio::cxGrid1Exit(TObject*) {
  // A row left half typed is stored on leaving the grid; the reopening then shows the computed
  // columns.
  if (EmEdicao(Q_PedidoFrete)) Q_PedidoFrete->Post();
  AbreComRomaneio(Q_PedidoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterOpen(TDataSet& ds) {
  Formatos(ds, {"VALOR_FRETE", "FRETE_BASE_ICMS_RETENCAO"}, ",0.0000");
  Formatos(ds,
           {"PESO_BRUTO", "VALOR_FRETE_TOTAL", "FRETE_ALIQUOTA_ICMS_RETENCAO",
            "FRETE_VALOR_ICMS_RETENCAO", "VALOR_FRETE_PAGAR", "VALOR_FRETE_PAGAR_TOTAL"},
           ",0.00");
  // The automatic counterpart of the manual after-open handler; the two conditions on the freight
  // mode keep both from setting the value.
  if (!ds.IsEmpty() && !FreteFechado() && FreteAutomatico() && EmEdicao(MainTable))
    DefineValorFrete(MainTable->FieldByName("VALOR_FRETE"),
                     ds.FieldByName("VALOR_FRETE_PAGAR_TOTAL")->Value());
}

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterScroll(TDataSet& ds) {
  if (ds.IsEmpty()) return;
  cxGridAutomaticoDBTableView1->GetColumnByFieldName("VALOR_FRETE")->Options.Editing =
      Numero(ds.FieldByName("HABILITA_FRETE_CLIENTE")) != 0 && !FreteFechado();
}

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterPost(TDataSet&) {
  // Stores the row without recalculating: automatic freight is computed only by its button.
  Q_FretePedidoAutomatico->ApplyUpdates();
  Q_FretePedidoAutomatico->CommitUpdates();
}

// Calculates the automatic freight through the package. The refusals come in order: weight range
// tables, a closed freight, no price. Only then is the container's value offered and the pending
// data saved.
void TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick(TObject*) {
  if (MessageDlg("Deseja calcular o frete ?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // Saved before the tests, because the type of the price table is read from the stored romaneio.
  GravaEEdita();
  AbreComRomaneio(Q_VerificaTipoTabelaFrete);
  if (!Q_VerificaTipoTabelaFrete->IsEmpty() &&
      Q_VerificaTipoTabelaFrete->FieldByName("TIPO_VALOR")->AsString() == "K") {
    MessageDlg(
        "ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado "
        "somente no programa de Fechamento Frete Venda.",
        mtError, {mbOK});
    Abort();
  }
  if (FreteFechado()) {
    MessageDlg(
        "ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta "
        "operação deverá ser desfeito o fechamento do mesmo !",
        mtError, {mbOK});
    Abort();
  }
  // The message uses the label's current text, which changes with the kind of price table.
  if (Numero(MainTable->FieldByName("VALOR_FRETE_TABELA")) == 0) {
    MessageDlg("ATENÇÃO: Para calcular o frete é necessário informar o " + lblValorFrete->Caption +
                   ", existente no quadro \"Fretes\" !",
               mtError, {mbOK});
    Abort();
  }
  validarFreteContainer(false);
  // A pending order row is posted before the calculation, so its flags take part.
  if (EmEdicao(Q_FretePedidoAutomatico)) Q_FretePedidoAutomatico->Post();
  // The container's freight the clerk took goes in before the package reads it.
  GravaEEdita();
  auto q = vorta::NovaQuery(
      {"BEGIN VORTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(:SEQUENCIAL_ROMANEIO); END;"});
  q->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  EmTransacao(q.get(), [&] { q->ExecSQL(); });
  // Opening the list copies the new total into the romaneio, and the stored freight is then read
  // for the total field.
  AbreComRomaneio(Q_FretePedidoAutomatico);
  Q_Distancia_km->Close();
  Q_Distancia_km->Open();
  AbreComRomaneio(Q_ValorFrete);
  MessageDlg("Frete Calculado !", mtInformation, {mbOK});
  AtualizaTabelaFrete();
}

void TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick(TObject*) {
  // The button's state carries the permission, so a click sent by code must respect it.
  if (!btnFecharFrete->Enabled()) return;
  if (Numero(MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")) <= 0) {
    MessageDlg("Atenção! É necessário informar a Transportadora. Por favor verifique.", mtWarning,
               {mbOK});
    Abort();
  }
  if (Numero(MainTable->FieldByName("CODIGO_VEICULO")) <= 0) {
    MessageDlg("Atenção! É necessário informar o Veículo. Por favor verifique.", mtWarning, {mbOK});
    Abort();
  }
  // The same button closes and reopens. The state is taken before the question, so text and action
  // agree.
  const bool fechado = FreteFechado();
  const std::string pergunta = fechado ? "Deseja desfazer o fechamento do cálculo do frete ?"
                                       : "Deseja fechar o cálculo do frete ?";
  if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  if (!EmEdicao(MainTable)) return;
  // Closing stamps server time and user, and reopening clears both. The save follows at once,
  // because the closing of the romaneio relies on that date.
  MainTable->FieldByName("DATA_FECHAMENTO_FRETE")
      ->SetValue(fechado ? Variant() : Variant(DataHoraServidor()));
  MainTable->FieldByName("USUARIO_FECHAMENTO_FRETE")
      ->SetValue(fechado ? Variant() : Variant(UsuarioAtual()));
  Grava();
  MainTable->Edit();
  HabilitaBotoesFrete();
}

// Changes automatic freight by hand. Another user may confirm it, and it is the confirmed user's
// permission that counts, not that of the one logged in.
void TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick(TObject*) {
  if (!btnAlterar->Enabled()) return;
  // The dialog edits the romaneio row itself, so pending changes are stored before it opens.
  GravaEEdita();
  std::string usuarioConfirmado;
  {
    // The inner block ends the login form before the next dialog opens; only the user's name is
    // taken out of it.
    Owned<TF_Login_Confirmacao> login(make<TF_Login_Confirmacao>(&Application()));
    login->ShowModal();
    if (!login->conectou) return;
    usuarioConfirmado = login->current_user;
  }
  auto permissao = AbreQuery(
      "SELECT /*PRG#4407*/ f.permite_fechamento_frete_venda FROM vorta_rh.funcionario f WHERE "
      "username = :usuario",
      {{"usuario", Variant(usuarioConfirmado)}});
  if (permissao->IsEmpty() || Numero(permissao->Fields(0)) == 0) {
    MessageDlg("Usuário sem permissão para alterar o frete !", mtError, {mbOK});
    Abort();
  }
  // Tells the invoicing screen that a freight change is being saved. It must be taken back on each
  // way out, which is why the closing steps are a function called on both paths.
  F_Faturamento->GravandoFreteRomaneio = true;
  auto volta = [this] {
    F_Faturamento->GravandoFreteRomaneio = false;
    if (!EmEdicao(MainTable)) MainTable->Edit();
  };
  try {
    Owned<TF_Faturamento_Detalhe_Romaneio_Frete> dialogo(
        make<TF_Faturamento_Detalhe_Romaneio_Frete>(this));
    dialogo->AlteraRegistro(MainTable);
  } catch (...) {
    volta();
    throw;
  }
  volta();
  AbreComRomaneio(Q_ValorFrete);
}

// ---- freight payments ---------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::CriaPagamentoFrete() {
  Q_PagamentoFrete = NovaQuery(
      "Q_PagamentoFrete",
      "SELECT PF.ID_ROMANEIO_PAGAMENTO_FRETE, PF.SEQUENCIAL_ROMANEIO,\n"
      "       PF.ID_RESPONSAVEL_PAGAMENTO, PF.TIPO_PAGAMENTO, PF.VALOR_TOTAL_FRETE, PF.CNPJ_EPEF,\n"
      "       PF.CODIGO_BANCO, PF.AGENCIA, PF.DIGITO_AGENCIA, PF.CHAVE_PIX,\n"
      "       NVL(PF.VALOR_CONTRATO, 0) VALOR_CONTRATO,\n"
      "       NVL(PF.VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO,\n"
      "       NVL(PF.TRANSPORTE_ALTO_DESEMPENHO, 0) TRANSPORTE_ALTO_DESEMPENHO,\n"
      "       NVL(PF.PERMITE_ANTECIPAR_ADIANTAMENTO, 0) PERMITE_ANTECIPAR_ADIANTAMENTO,\n"
      "       NVL(PF.ANTECIPACAO_PARCELA, 0) ANTECIPACAO_PARCELA, E.FANTASIA,\n"
      "       DECODE(PF.TIPO_PAGAMENTO, 0, 'Pagamento a Vista', 1, 'Pagamento a Prazo') "
      "DESC_PAGAMENTO,\n"
      "       B.NOME NOME_BANCO\n"
      "  FROM VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE PF, VORTA_VEN.ENTIDADE E, VORTA_FIN.BANCO B\n"
      " WHERE PF.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND E.ID_ENTIDADE (+) = PF.ID_RESPONSAVEL_PAGAMENTO\n"
      "   AND B.CODIGO_BANCO (+) = PF.CODIGO_BANCO\n"
      " ORDER BY PF.ID_ROMANEIO_PAGAMENTO_FRETE");
  Q_PagamentoFrete->SetFieldType("DESC_PAGAMENTO", ftString, 30);
  UPD_PagamentoFrete = make<TUpdateSQL>(this, "UPD_PagamentoFrete");
  // Shared text of the update, where the optional amounts and flags are stored as 0 instead of
  // null. The key and the romaneio are not among the columns changed.
  const char* colunas =
      "ID_RESPONSAVEL_PAGAMENTO = :ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO = :TIPO_PAGAMENTO,\n"
      "       VALOR_TOTAL_FRETE = :VALOR_TOTAL_FRETE, CNPJ_EPEF = :CNPJ_EPEF,\n"
      "       CODIGO_BANCO = :CODIGO_BANCO, AGENCIA = :AGENCIA, DIGITO_AGENCIA = :DIGITO_AGENCIA,\n"
      "       CHAVE_PIX = :CHAVE_PIX, VALOR_CONTRATO = NVL(:VALOR_CONTRATO, 0),\n"
      "       VALOR_ADIANTAMENTO = NVL(:VALOR_ADIANTAMENTO, 0),\n"
      "       TRANSPORTE_ALTO_DESEMPENHO = NVL(:TRANSPORTE_ALTO_DESEMPENHO, 0),\n"
      "       PERMITE_ANTECIPAR_ADIANTAMENTO = NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0),\n"
      "       ANTECIPACAO_PARCELA = :ANTECIPACAO_PARCELA\n";
  UPD_PagamentoFrete->ModifySQL.SetText(
      std::string("UPDATE VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE\n   SET ") + colunas +
      " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE");
  UPD_PagamentoFrete->InsertSQL.SetText(
      "INSERT INTO VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE,\n"
      "       SEQUENCIAL_ROMANEIO, ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, VALOR_TOTAL_FRETE,\n"
      "       CNPJ_EPEF, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CHAVE_PIX, VALOR_CONTRATO,\n"
      "       VALOR_ADIANTAMENTO, TRANSPORTE_ALTO_DESEMPENHO, PERMITE_ANTECIPAR_ADIANTAMENTO,\n"
      "       ANTECIPACAO_PARCELA)\n"
      "VALUES (:ID_ROMANEIO_PAGAMENTO_FRETE, :SEQUENCIAL_ROMANEIO, :ID_RESPONSAVEL_PAGAMENTO,\n"
      "        :TIPO_PAGAMENTO, :VALOR_TOTAL_FRETE, :CNPJ_EPEF, :CODIGO_BANCO, :AGENCIA,\n"
      "        :DIGITO_AGENCIA, :CHAVE_PIX, NVL(:VALOR_CONTRATO, 0), NVL(:VALOR_ADIANTAMENTO, 0),\n"
      "        NVL(:TRANSPORTE_ALTO_DESEMPENHO, 0), NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0),\n"
      "        :ANTECIPACAO_PARCELA)");
  UPD_PagamentoFrete->DeleteSQL.SetText(
      "DELETE FROM VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE\n"
      " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE");
  Q_PagamentoFrete->CachedUpdates = true;
  Q_PagamentoFrete->UpdateObject = UPD_PagamentoFrete;
  // A new payment gets its key and romaneio and starts with zeros, so the dialog shows amounts and
  // flags instead of blanks.
  Q_PagamentoFrete->OnNewRecord = [this](TDataSet& d) {
    d.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")
        ->SetValue(Variant(ProximoSequencial("VORTA_FIS.SQ_ROMANEIO_PAGAMENTO_FRETE")));
    d.FieldByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    for (const char* campo : {"VALOR_CONTRATO", "VALOR_ADIANTAMENTO", "TRANSPORTE_ALTO_DESEMPENHO",
                              "PERMITE_ANTECIPAR_ADIANTAMENTO", "ANTECIPACAO_PARCELA"})
      d.FieldByName(campo)->SetValue(Variant(0));
  };
  Q_PagamentoFrete->BeforePost = [this](TDataSet& d) { Q_PagamentoFreteBeforePost(d); };
  Q_PagamentoFrete->BeforeDelete = [this](TDataSet& d) { Q_PagamentoFreteBeforeDelete(d); };
  Q_PagamentoFrete->AfterOpen = [this](TDataSet& d) {
    for (const char* campo : {"VALOR_TOTAL_FRETE", "VALOR_CONTRATO", "VALOR_ADIANTAMENTO"})
      d.FieldByName(campo)->DisplayFormat = ",0.00";
    // Changing and deleting need a row. The buttons are made further down, which is fine because
    // the query is opened only after construction.
    B_ModPagFrete->SetEnabled(!d.IsEmpty());
    B_ExcluiPagFrete->SetEnabled(!d.IsEmpty());
  };
  DS_PagamentoFrete = make<TDataSource>(this, "DS_PagamentoFrete");
  DS_PagamentoFrete->SetDataSet(Q_PagamentoFrete);

  CXG_PagamentoFrete = make<TcxGrid>(this, "CXG_PagamentoFrete", tbsPagamentoFrete);
  CXG_PagamentoFreteDBTableView1 = make<TcxGridDBTableView>(this, "CXG_PagamentoFreteDBTableView1");
  CXG_PagamentoFreteDBTableView1->DataController.SetDataSource(DS_PagamentoFrete);
  CXG_PagamentoFreteDBTableView1->OptionsData.Editing = false;
  for (auto [campo, titulo] : {std::pair{"FANTASIA", "Responsável Pagamento"},
                               std::pair{"DESC_PAGAMENTO", "Tipo Pagamento"},
                               std::pair{"VALOR_TOTAL_FRETE", "Valor Frete"}}) {
    TcxGridDBColumn* c = CXG_PagamentoFreteDBTableView1->CreateColumn();
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
  }
  CXG_PagamentoFrete->AddLevel(CXG_PagamentoFreteDBTableView1);
  // A double click reaches the same handler as the button, which is why the handlers ask for the
  // button's state themselves.
  CXG_PagamentoFreteDBTableView1->OnDblClick = [this](TObject* s) { B_ModPagFreteClick(s); };
  auto botao = [this](const char* nome, TNotifyEvent clique) {
    auto* b = make<TSpeedButton>(this, nome, tbsPagamentoFrete);
    b->OnClick = std::move(clique);
    return b;
  };
  B_AddPagFrete = botao("B_AddPagFrete", [this](TObject* s) { B_AddPagFreteClick(s); });
  B_ModPagFrete = botao("B_ModPagFrete", [this](TObject* s) { B_ModPagFreteClick(s); });
  B_ExcluiPagFrete = botao("B_ExcluiPagFrete", [this](TObject* s) { B_ExcluiPagFreteClick(s); });
}

void TF_Faturamento_Detalhe_Romaneio::AbrePagamentoFrete() { AbreComRomaneio(Q_PagamentoFrete); }

void TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick(TObject*) {
  if (!B_AddPagFrete->Enabled()) return;
  // A payment refers to the romaneio by number, so the romaneio is saved before the first one is
  // added.
  GravaEEdita();
  try {
    Owned<TF_Faturamento_Detalhe_RomaneioPagamentoFrete> f(
        make<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this));
    // The form works on the query passed to it. The list is read again both after success and
    // after an error, which drops whatever was left unposted.
    f->NovoRegistro(Q_PagamentoFrete);
  } catch (...) {
    AbrePagamentoFrete();
    throw;
  }
  AbrePagamentoFrete();
}

void TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick(TObject*) {
  if (!B_ModPagFrete->Enabled() || Q_PagamentoFrete->IsEmpty()) return;
  try {
    Owned<TF_Faturamento_Detalhe_RomaneioPagamentoFrete> f(
        make<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this));
    // Opens the same form on the focused payment instead of a new row.
    f->AlteraRegistro(Q_PagamentoFrete);
  } catch (...) {
    AbrePagamentoFrete();
    throw;
  }
  AbrePagamentoFrete();
}

void TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick(TObject*) {
  // The double test covers a click while disabled and a list that became empty.
  if (!B_ExcluiPagFrete->Enabled() || Q_PagamentoFrete->IsEmpty()) return;
  try {
    Owned<TF_Faturamento_Detalhe_RomaneioPagamentoFrete> f(
        make<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this));
    f->ExcluiRegistro(Q_PagamentoFrete);
  } catch (...) {
    AbrePagamentoFrete();
    throw;
  }
  AbrePagamentoFrete();
}

// A payment goes either to a bank and agency or to a CNPJ with a Pix key. The tests run from the
// coarse to the fine, and each refusal aborts, so a later test can rely on the earlier ones. The
// contract value must be above 0.
void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteBeforePost(TDataSet& ds) {
  auto recusa = [](const std::string& texto) {
    MessageDlg(texto, mtError, {mbOK});
    Abort();
  };
  auto vazio = [&ds](const char* campo) {
    TField* f = ds.FieldByName(campo);
    return f->IsNull() || Trim(f->AsString()).empty();
  };
  if (vazio("ID_RESPONSAVEL_PAGAMENTO"))
    recusa("É necessário informar o Responsável Pagamento. Por favor, verifique!");
  if (vazio("TIPO_PAGAMENTO"))
    recusa("É necessário informar o Tipo do Pagamento. Por favor, verifique!");
  if (vazio("VALOR_TOTAL_FRETE"))
    recusa("É necessário informar o Valor Total do Frete. Por favor, verifique!");
  // The four answers are taken once, because the rules below combine them.
  const bool semBanco = vazio("CODIGO_BANCO"), semAgencia = vazio("AGENCIA");
  const bool semCNPJ = vazio("CNPJ_EPEF"), semPix = vazio("CHAVE_PIX");
  if (semBanco && semAgencia && semCNPJ)
    recusa("É necessário informar o CNPJ da IPEF. Por favor, verifique!");
  if (!semBanco && !semAgencia && !semCNPJ)
    recusa(
        "Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e "
        "\"Agencia\" não forem informados. ");
  // Without a Pix key and without a CNPJ both bank and agency are needed. A CNPJ without a key
  // passes here and is caught by the test that follows.
  if (semPix) {
    if (semBanco && semCNPJ)
      recusa("É obrigatório informar o Código do Banco. Por favor, verifique!");
    if (semAgencia && semCNPJ) recusa("É obrigatório informar a Agência. Por favor, verifique!");
  }
  if (!semCNPJ && semPix)
    recusa(
        "Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo "
        "\"Chave PIX\".");
  if (!semCNPJ && !CNPJValido(ds.FieldByName("CNPJ_EPEF")->AsString()))
    recusa("CNPJ Inválido. Por favor, verifique!");
  // Null is refused with a message of its own before the amount is compared.
  if (ds.FieldByName("VALOR_CONTRATO")->IsNull())
    recusa("É necessário informar o Valor Contrato. Por favor, verifique!");
  if (ds.FieldByName("VALOR_CONTRATO")->AsFloat() <= 0)
    recusa("É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!");
}

// A payment leaves no components or instalments behind.
void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteBeforeDelete(TDataSet& ds) {
  // The dependent rows are deleted by direct statements before the payment's own delete is sent,
  // which keeps references to it from standing in the way.
  const Variant id = ds.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->Value();
  for (const char* tabela : {"delete from vorta_fis.ROM_COMPONENTES_PAG_FRETE cc",
                             "delete from vorta_fis.ROMANEIO_PAGAMENTO_PRAZO cc"}) {
    auto q = vorta::NovaQuery(
        {tabela, "where cc.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE"});
    q->ParamByName("ID_ROMANEIO_PAGAMENTO_FRETE").SetValue(id);
    q->ExecSQL();
  }
}

// ---- toll vouchers, CT-e order and transport data ---------------------------------

void TF_Faturamento_Detalhe_Romaneio::CriaTransporte() {
  Q_CteValePedagio = NovaQuery("Q_CteValePedagio",
                               "SELECT VP.* FROM VORTA_FIS.ROMANEIO_VALE_PEDAGIO VP\n"
                               " WHERE VP.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                               " ORDER BY VP.ID_ROMANEIO_VALE_PEDAGIO");
  UPD_CteValePedagio = make<TUpdateSQL>(this, "UPD_CteValePedagio");
  UPD_CteValePedagio->InsertSQL.SetText(
      "INSERT INTO VORTA_FIS.ROMANEIO_VALE_PEDAGIO (ID_ROMANEIO_VALE_PEDAGIO, "
      "SEQUENCIAL_ROMANEIO,\n"
      "       FORNECEDOR_CNPJ, NUM_COMPROVANTE, RESPONSAVEL_CNPJ, VALOR, TIPO, "
      "COMBINACAO_VEICULAR)\n"
      "VALUES (:ID_ROMANEIO_VALE_PEDAGIO, :SEQUENCIAL_ROMANEIO, :FORNECEDOR_CNPJ,\n"
      "        :NUM_COMPROVANTE, :RESPONSAVEL_CNPJ, :VALOR, :TIPO, :COMBINACAO_VEICULAR)");
  UPD_CteValePedagio->ModifySQL.SetText(
      "UPDATE VORTA_FIS.ROMANEIO_VALE_PEDAGIO\n"
      "   SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, FORNECEDOR_CNPJ = :FORNECEDOR_CNPJ,\n"
      "       NUM_COMPROVANTE = :NUM_COMPROVANTE, RESPONSAVEL_CNPJ = :RESPONSAVEL_CNPJ,\n"
      "       VALOR = :VALOR, TIPO = :TIPO, COMBINACAO_VEICULAR = :COMBINACAO_VEICULAR\n"
      " WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO");
  UPD_CteValePedagio->DeleteSQL.SetText(
      "DELETE FROM VORTA_FIS.ROMANEIO_VALE_PEDAGIO\n"
      " WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO");
  Q_CteValePedagio->CachedUpdates = true;
  Q_CteValePedagio->UpdateObject = UPD_CteValePedagio;
  // The key is drawn from the sequence when the row is opened, so a voucher given up leaves a gap.
  Q_CteValePedagio->OnNewRecord = [this](TDataSet& d) {
    d.FieldByName("ID_ROMANEIO_VALE_PEDAGIO")
        ->SetValue(Variant(ProximoSequencial("vorta_fis.sq_ROMANEIO_VALE_PEDAGIO")));
    d.FieldByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  };
  Q_CteValePedagio->BeforePost = [](TDataSet& d) {
    // Four columns are required; type and vehicle combination may stay empty. The first empty one
    // stops the post.
    for (const char* campo : {"FORNECEDOR_CNPJ", "NUM_COMPROVANTE", "RESPONSAVEL_CNPJ", "VALOR"}) {
      TField* f = d.FieldByName(campo);
      if (f->IsNull() || Trim(f->AsString()).empty()) {
        MessageDlg("Todos os campos são de preenchimento obrigatório", mtError, {mbOK});
        Abort();
      }
    }
  };
  Q_CteValePedagio->AfterOpen = [](TDataSet& d) {
    d.FieldByName("VALOR")->DisplayFormat = "#,0.00";
  };
  DS_CteValePedagio = make<TDataSource>(this, "DS_CteValePedagio");
  DS_CteValePedagio->SetDataSet(Q_CteValePedagio);

  cxGridValePedagio = make<TcxGrid>(this, "cxGridValePedagio", tbsValePedagio);
  cxGridValePedagioDBTableView1 = make<TcxGridDBTableView>(this, "cxGridValePedagioDBTableView1");
  cxGridValePedagioDBTableView1->DataController.SetDataSource(DS_CteValePedagio);
  cxGridValePedagioDBTableView1->OptionsData.Editing = false;
  cxGridValePedagioDBTableView1->OptionsView.Footer = true;
  // Appended to the footer list, where the other grids of this screen assign the list as a whole.
  cxGridValePedagioDBTableView1->DataController.FooterSummaryItems.push_back(
      {"VALOR", skSum, "#,0.00"});
  for (auto [campo, titulo] : {std::pair{"FORNECEDOR_CNPJ", "CNPJ Fornecedor"},
                               std::pair{"NUM_COMPROVANTE", "Número Comprovante"},
                               std::pair{"RESPONSAVEL_CNPJ", "CNPJ Responsável pelo Pagamento"},
                               std::pair{"VALOR", "Valor Vale Pedágio"}}) {
    TcxGridDBColumn* c = cxGridValePedagioDBTableView1->CreateColumn();
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
  }
  cxGridValePedagio->AddLevel(cxGridValePedagioDBTableView1);
  cxGridValePedagioDBTableView1->OnDblClick = [this](TObject* s) { btnAlteraValePedagioClick(s); };
  auto botao = [this](const char* nome, TWinControl* pai, const char* dica, TNotifyEvent clique) {
    auto* b = make<TSpeedButton>(this, nome, pai);
    b->Hint = dica;
    b->OnClick = std::move(clique);
    return b;
  };
  btnIncluiValePedagio = botao("btnIncluiValePedagio", tbsValePedagio, "Inclui Vale Pedagio",
                               [this](TObject* s) { btnIncluiValePedagioClick(s); });
  btnAlteraValePedagio = botao("btnAlteraValePedagio", tbsValePedagio, "Altera o Vale Pedagio",
                               [this](TObject* s) { btnAlteraValePedagioClick(s); });
  btnExcluiValePedagio = botao("btnExcluiValePedagio", tbsValePedagio, "Exclui o Vale Pedagio",
                               [this](TObject* s) { btnExcluiValePedagioClick(s); });

  b_PedidoCTe = botao("b_PedidoCTe", pnlEsquerdo, "", [this](TObject* s) { b_PedidoCTeClick(s); });
  DBEdit_PedidoCTe->OnExit = [this](TObject* s) { DBEdit_PedidoCTeExit(s); };
  // Has its own F3 handling because the search button is made here, after the edit. The key is
  // consumed before the click.
  DBEdit_PedidoCTe->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key != VK_F3) return;
    Key = 0;
    b_PedidoCTe->Click();
  };

  TDataSource* ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
  auto cep = [&](const char* nome, const char* campo, const char* rotulo) {
    // Skips the seven characters of "DBEdit_" to name the label: DBEdit_CepInicial gets
    // lblCepInicial. A field passed to this helper must therefore start with that prefix.
    make<TLabel>(this, std::string("lbl") + (nome + 7), tbsProdutoPredominante)->Caption = rotulo;
    auto* e = make<TDBEdit>(this, nome, tbsProdutoPredominante);
    if (ds) e->bind(ds, campo);
    // Both postal codes share one exit handler, which finds the edit from the sender.
    e->OnExit = [this](TObject* s) { CepExit(s); };
    return e;
  };
  DBEdit_CepInicial = cep("DBEdit_CepInicial", "CEP_INICIAL", "CEP Inicial");
  b_CepInicial = botao("b_CepInicial", tbsProdutoPredominante, "",
                       [this](TObject*) { PesquisaCep(DBEdit_CepInicial); });
  DBEdit_CepFinal = cep("DBEdit_CepFinal", "CEP_FINAL", "CEP Final");
  b_CepFinal = botao("b_CepFinal", tbsProdutoPredominante, "",
                     [this](TObject*) { PesquisaCep(DBEdit_CepFinal); });
  DBEdit_UF->OnExit = [this](TObject* s) { DBEdit_UFExit(s); };
}

void TF_Faturamento_Detalhe_Romaneio::AbreValePedagio() {
  AbreComRomaneio(Q_CteValePedagio);
  // Changing and deleting are offered only with a voucher in the list; adding does not depend on
  // it.
  const bool temVales = !Q_CteValePedagio->IsEmpty();
  btnAlteraValePedagio->SetEnabled(temVales);
  btnExcluiValePedagio->SetEnabled(temVales);
}

void TF_Faturamento_Detalhe_Romaneio::btnIncluiValePedagioClick(TObject*) {
  if (!btnIncluiValePedagio->Enabled()) return;
  // The voucher carries the romaneio's number, so the romaneio is stored first.
  GravaEEdita();
  try {
    Owned<TF_Faturamento_Detalhe_RomaneioValePedagio> f(
        make<TF_Faturamento_Detalhe_RomaneioValePedagio>(this));
    f->NovoRegistro(Q_CteValePedagio);
  } catch (...) {
    AbreValePedagio();
    throw;
  }
  AbreValePedagio();
}

void TF_Faturamento_Detalhe_Romaneio::btnAlteraValePedagioClick(TObject*) {
  // Also reached by a double click on the grid, with the button disabled or the list empty.
  if (!btnAlteraValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
  try {
    Owned<TF_Faturamento_Detalhe_RomaneioValePedagio> f(
        make<TF_Faturamento_Detalhe_RomaneioValePedagio>(this));
    f->AlteraRegistro(Q_CteValePedagio);
  } catch (...) {
    AbreValePedagio();
    throw;
  }
  AbreValePedagio();
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluiValePedagioClick(TObject*) {
  if (!btnExcluiValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
  // Deletion goes through the voucher form, and the list is read again whether it succeeds or
  // raises.
  try {
    Owned<TF_Faturamento_Detalhe_RomaneioValePedagio> f(
        make<TF_Faturamento_Detalhe_RomaneioValePedagio>(this));
    f->ExcluiRegistro(Q_CteValePedagio);
  } catch (...) {
    AbreValePedagio();
    throw;
  }
  AbreValePedagio();
}

// Offers CT-e orders issued by the romaneio's carrier for its company, in situation P or A and
// with a balance left. The exit handler applies the same conditions to a typed number.
void TF_Faturamento_Detalhe_Romaneio::b_PedidoCTeClick(TObject*) {
  if (DBEdit_PedidoCTe->CanFocus()) DBEdit_PedidoCTe->SetFocus();
  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome)->AsFloat(); };
  Owned<TF_PesquisaGlobal2> pesquisa = Create<TF_PesquisaGlobal2>();
  // Company and carrier come from the romaneio row, never from what is typed.
  Variant pedido = pesquisa->Open(
      "SELECT CP.ID_CTE_PEDIDO \"Pedido\", CP.DATA_EMISSAO \"Data Emissao\",\n"
      "       EN.NOME \"Emitente\",\n"
      "       VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) \"Saldo Pedido\"\n"
      "  FROM VORTA_FIS.CTE_PEDIDO CP, VORTA_VEN.ENTIDADE EN\n"
      " WHERE CP.CODIGO_EMPRESA = " +
          FormatFloat("0", campo("CODIGO_EMPRESA")) +
          "\n"
          "   AND CP.ID_ENTIDADE_EMITENTE = (SELECT T.ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA T\n"
          "                                   WHERE T.SEQUENCIAL_TRANSPORTADORA = " +
          FormatFloat("0", campo("SEQUENCIAL_TRANSPORTADORA")) +
          ")\n"
          "   AND VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) > 0\n"
          "   AND CP.SITUACAO IN ('P', 'A')\n"
          "   AND EN.ID_ENTIDADE (+) = CP.ID_REMETENTE\n"
          " ORDER BY CP.ID_CTE_PEDIDO",
      1, pgWordSearch, 1, 1);
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("ID_CTE_PEDIDO")->SetValue(pedido);
}

// An empty field is accepted, as the CT-e order is optional. Otherwise the tests go from existence
// to carrier, situation and balance, and each refusal returns to the field and aborts.
void TF_Faturamento_Detalhe_Romaneio::DBEdit_PedidoCTeExit(TObject*) {
  const Variant pedido = MainTable->FieldByName("ID_CTE_PEDIDO")->Value();
  if (pedido.IsNull()) return;
  auto cte = AbreQuery(
      "SELECT CP.SITUACAO,\n"
      "       (SELECT MIN(T.SEQUENCIAL_TRANSPORTADORA) FROM VORTA_VEN.TRANSPORTADORA T\n"
      "         WHERE T.ID_ENTIDADE = CP.ID_ENTIDADE_EMITENTE) SEQUENCIAL_TRANSPORTADORA,\n"
      "       VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) SALDO\n"
      "  FROM VORTA_FIS.CTE_PEDIDO CP\n"
      " WHERE CP.ID_CTE_PEDIDO = :ID_CTE_PEDIDO",
      {{"ID_CTE_PEDIDO", pedido}});
  auto recusa = [this](const char* texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, {mbOK});
    if (DBEdit_PedidoCTe->CanFocus()) DBEdit_PedidoCTe->SetFocus();
    Abort();
  };
  // An order whose issuer is not registered as a carrier counts as not registered, since it could
  // not match the romaneio's carrier anyway.
  if (cte->IsEmpty() || cte->FieldByName("SEQUENCIAL_TRANSPORTADORA")->IsNull())
    recusa("Atenção! Pedido CT-e não cadastrado.", mtInformation);
  // The lowest carrier number of the issuing entity is compared, so an entity registered as
  // several carriers is represented by that one.
  if (cte->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat() !=
      Numero(MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")))
    recusa("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.",
           mtConfirmation);
  const std::string situacao = cte->FieldByName("SITUACAO")->AsString();
  if (situacao == "F") recusa("Atenção! O Pedido CT-e informado já está Fechado.", mtConfirmation);
  if (situacao == "C") recusa("Atenção! O Pedido CT-e informado foi Cancelado.", mtConfirmation);
  // A null balance counts as 0 and is refused.
  if (Numero(cte->FieldByName("SALDO")) <= 0)
    recusa("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", mtInformation);
}

void TF_Faturamento_Detalhe_Romaneio::PesquisaCep(TDBEdit* edit) {
  Owned<TF_PesquisaGlobal2> pesquisa = Create<TF_PesquisaGlobal2>();
  Variant cep = pesquisa->Open("SELECT CEP \"CEP\", LOGRADOURO \"Logradouro\" FROM VORTA_FIN.CEP",
                               1, pgWordSearch, 1, 1);
  if (cep.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  // Written to the field behind the edit, so one function serves both postal codes. The exit
  // handler is then called, as the value did not come from typing.
  edit->Field()->SetAsString(cep.AsString());
  CepExit(edit);
}

void TF_Faturamento_Detalhe_Romaneio::CepExit(TObject* Sender) {
  // A sender that is no edit, or an edit without a field, is ignored; so is an empty postal code,
  // which is allowed.
  auto* edit = dynamic_cast<TDBEdit*>(Sender);
  if (!edit || !edit->Field() || Trim(edit->Field()->AsString()).empty()) return;
  auto cep = AbreQuery("SELECT 1 FROM VORTA_FIN.CEP WHERE CEP = :CEP",
                       {{"CEP", Variant(edit->Field()->AsString())}});
  if (!cep->IsEmpty()) return;
  MessageDlg("CEP Inexistente. Por Favor, verifique!", mtError, {mbOK});
  // An unknown postal code is removed before the refusal, so it cannot be saved with the romaneio.
  edit->Field()->SetValue(Variant());
  if (edit->CanFocus()) edit->SetFocus();
  Abort();
}

}  // namespace vorta
