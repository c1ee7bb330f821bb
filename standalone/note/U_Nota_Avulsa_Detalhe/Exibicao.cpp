// Showing and closing the header, its two modes, the category rules and
// the renumbering on a species or series change.
#include <initializer_list>
#include <utility>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Menus.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe/Comum.h"

namespace vorta {

using namespace detalhe_avulsa;

namespace {

const char* const kSqlParametrosNFe = R"sql(
SELECT /*PRG #4486*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, EXIBIR_PEDIDO_NOTA_AVULSA
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlCategoria = R"sql(
SELECT /*PRG #4486*/ C.NOTA_COMPLEMENTO, C.NOTA_SERVICO_ELETRONICA, C.CUPOM_FISCAL_REFERENCIADO,
       C.OPERACAO, C.INFORMAR_REF_NFE, C.OBRIGATORIO_TITULO_RECEBER, C.NFE_PRODUTOR_RURAL,
       C.NOTA_TRANSFERENCIA_ICMS, C.SUB_OPERACAO, C.NFE_TRANSMITIDA_FORA_SISTEMA,
       C.GERA_DOC_SEM_VALIDADE_FISCAL, C.INFORMAR_OS_TERCEIRO, C.DESCRICAO
  FROM VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

const char* const kSqlCategoriaAvulsa = R"sql(
SELECT /*PRG #4486*/ C.DESCRICAO
  FROM VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND C.PERMITE_NOTA_AVULSA = 1
   AND C.ATIVA = 1
)sql";

const char* const kSqlSituacaoNFe = R"sql(
SELECT /*PRG #4486*/ SITUACAO FROM VORTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL
)sql";

const char* const kSqlTemRelacionamento = R"sql(
SELECT /*PRG #4486*/ COUNT(1) QTDE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

constexpr const char* kIcmsDiferido =
    "ICMS DIFERIDO NOS TERMOS DO ARTIGO 364 DO RICMS / 00 - DECRETO 45.490/00.";

}  // namespace

bool TF_Nota_Avulsa_Detalhe::EmEdicao() const { return detalhe_avulsa::EmEdicao(Nota()); }

std::string TF_Nota_Avulsa_Detalhe::CalculoFaturamento() const {
  return Trim(ValorConfiguracao("CALCULO_FATURAMENTO").AsString());
}

bool TF_Nota_Avulsa_Detalhe::NFeTrasmitidaForaSistema() {
  TQuery* n = Nota();
  if (!n || !n->Active()) return false;
  return ValorOuZero(CampoDaCategoria(n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value(),
                                      "NFE_TRANSMITIDA_FORA_SISTEMA")) == 1;
}

bool TF_Nota_Avulsa_Detalhe::CategoriaInformaOSTerceiro(const Variant& Categoria) {
  return ValorOuZero(CampoDaCategoria(Categoria, "INFORMAR_OS_TERCEIRO")) == 1;
}

TQuery* TF_Nota_Avulsa_Detalhe::CategoriaDaExibicao(const Variant& Categoria) const {
  TQuery* c = categoriaDaExibicao_.get();
  if (!c || Categoria.IsNull()) return nullptr;
  const Variant& lida = c->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
  return !lida.IsNull() && lida == Categoria ? c : nullptr;
}

Variant TF_Nota_Avulsa_Detalhe::CampoDaCategoria(const Variant& Categoria,
                                                 const char* Coluna) const {
  TQuery* c = CategoriaDaExibicao(Categoria);
  if (!c) return CampoCategoria(Categoria, Coluna);
  return c->IsEmpty() ? Variant() : c->FieldByName(Coluna)->Value();
}

void TF_Nota_Avulsa_Detalhe::HabilitaTudo(bool Habilita) {
  HabilitaControles(this, Habilita);
  for (TMenuItem* m : {Novo1, Grava1, Adiciona1, Modifica1, Exclui1, Adiciona2, Modifica2, Exclui2,
                       Adiciona3, Modifica3, Exclui3, Reprocessar1, Fechar1})
    m->Enabled = Habilita;
  for (TSpeedButton* b : {B_Novo, B_Grava, b_conferir_nota, B_Cancela}) b->SetEnabled(Habilita);
}

void TF_Nota_Avulsa_Detalhe::habilita_campos_transportadora() {
  for (TDBEdit* e : {DBEdit11, DBEdit18, DBEdit23, DBEdit27, DBEdit28, DBEdit19, DBEdit21}) {
    e->SetEnabled(true);
    e->ReadOnly = false;
  }
  b_transportadora->SetEnabled(true);
}

void TF_Nota_Avulsa_Detalhe::AtivaDesativaTela(bool Status) {
  if (Status) {
    b_conferir_nota->Caption = "Fec&har";
    b_conferir_nota->Hint = "Efetua o Fechamento da Nota Fiscal";
    Fechar1->Caption = "Fecha&r";
  } else {
    b_conferir_nota->Caption = "&Reabrir";
    b_conferir_nota->Hint = "Reabri a Nota Fiscal";
    Fechar1->Caption = "&Reabrir";
  }
  HabilitaPaineis(Status);
  MantemTravas();
}

void TF_Nota_Avulsa_Detalhe::HabilitaPaineis(bool Status) {
  HabilitaControles(Panel1, Status);
  for (int i = 0; i < PageControl1->PageCount(); ++i)
    HabilitaControles(PageControl1->Pages(i), Status);
  DBGridContainer->SetEnabled(Status);
  // Nor do the container buttons that work on a row, while it has none.
  const bool containers = Q_Container->Active() && !Q_Container->IsEmpty();
  b_ModificaContainer->SetEnabled(Status && containers);
  b_ExcluiContainer->SetEnabled(Status && containers);
  // The item buttons that work on a row stay off while the note has none.
  const bool itens = Q_Item_Servico->Active() && !Q_Item_Servico->IsEmpty();
  b_modifica_item->SetEnabled(Status && itens);
  b_exclui_item->SetEnabled(Status && itens);
  // Nor does the category change once the note has items: its search
  // would write a new one past the disabled edit.
  DBEdit17->SetEnabled(!itens);
  b_categoria->SetEnabled(Status && !itens);
}

void TF_Nota_Avulsa_Detalhe::MantemTravas() {
  // Enabling a panel switches its buttons on and leaves its edits enabled or
  // not: a search whose edit is locked (the client of a note with titles,
  // the rural property until the client allows one) would write past it.
  const std::initializer_list<std::pair<TDBEdit*, TSpeedButton*>> pesquisas = {
      {DBEdit1, b_cliente},
      {DBEdit17, b_categoria},
      {DBEdit13, SpeedButton1},
      {DBEditPedido, b_pedido},
      {DBCodigoAtividade, B_pesqCodigoAtividade},
      {DBEdit22, b_moeda},
      {DBEdit16, b_condicao},
      {DBEdit20, b_especie},
      {DBEdit26, b_ecf},
      {DBEdit25, btnPesquisaCupom},
      {DBEdtNotaRef, B_Nota_Referencia},
      {DBEdit11, b_transportadora},
      {edtPesagem, btnPesagem},
      {DBEditporto, btnportoEmbarque}};
  if (cupomTravado_)
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit26, DBEdit25, DBDateCupom})
      Habilita(c, false);
  if (Acesso == TAcessoNota::Consulta) {
    HabilitaTudo(false);
    B_Sair->SetEnabled(true);
  } else if (Acesso == TAcessoNota::Transferencia) {
    // The note a transfer made keeps its values: only its number, its
    // observations and its transport may still change, and only while it
    // is open.
    HabilitaPaineis(false);
    for (TMenuItem* m : {Novo1, Adiciona1, Modifica1, Exclui1, Adiciona2, Modifica2, Exclui2,
                         Adiciona3, Modifica3, Exclui3, Reprocessar1})
      m->Enabled = false;
    if (b_conferir_nota->Caption == "Fec&har") {
      for (TCustomEdit* e : std::initializer_list<TCustomEdit*>{DBMemo1, DBMemo2, DBEdit2}) {
        e->SetEnabled(true);
        e->ReadOnly = false;
      }
      habilita_campos_transportadora();
    }
  }
  for (const auto& [edit, botao] : pesquisas)
    if (!edit->Enabled() || edit->ReadOnly) botao->SetEnabled(false);
  // A page's query switches its row buttons on as it opens or scrolls; on a
  // note that may not be written they stay off.
  if (!DetalhesAlteraveis())
    for (TSpeedButton* b : {b_add_item, b_modifica_item, b_exclui_item, B_Adiciona_Trib,
                            B_Modifica_Trib, B_Exclui_Trib, b_ReprocessaTributacao})
      b->SetEnabled(false);
  HabilitaTitulos();
  // A grid's menu entry only clicks its button: it reads as the button does.
  const std::initializer_list<std::pair<TMenuItem*, TSpeedButton*>> menus = {
      {Adiciona1, b_add_item},
      {Modifica1, b_modifica_item},
      {Exclui1, b_exclui_item},
      {Adiciona3, B_Adiciona_Trib},
      {Modifica3, B_Modifica_Trib},
      {Exclui3, B_Exclui_Trib},
      {Reprocessar1, b_ReprocessaTributacao}};
  for (const auto& [menu, botao] : menus) menu->Enabled = botao->Enabled();
}

bool TF_Nota_Avulsa_Detalhe::NotaAberta() const {
  TQuery* n = Nota();
  if (!n || !n->Active()) return false;
  const std::string s = Texto(n, "SITUACAO");
  return !(s == "G" || s == "I" || s == "C" || s == "R");
}

bool TF_Nota_Avulsa_Detalhe::DetalhesAlteraveis() const {
  return Acesso == TAcessoNota::Livre && NotaAberta();
}

void TF_Nota_Avulsa_Detalhe::RecusaNaConsulta() const {
  if (Acesso == TAcessoNota::Consulta) Abort();
}

void TF_Nota_Avulsa_Detalhe::Grava() {
  RecusaNaConsulta();
  TF_DetailGrid2::Grava();
}

void TF_Nota_Avulsa_Detalhe::HabilitaCancela() {
  TQuery* n = Nota();
  B_Cancela->SetEnabled(Texto(n, "SITUACAO_NOTA") != "C");
  B_Cancela->SetVisible(NFeTrasmitidaForaSistema() && Texto(n, "SITUACAO") == "I");
}

void TF_Nota_Avulsa_Detalhe::HabilitaNumeracao(bool ForaDoSistema) {
  const bool controlada = Numero(Q_Parametros, "CONTROLA_NUMERACAO_NOTA") == 1 ||
                          (utiliza_nfe == 1 && tipo_ambiente == 1);
  const bool trava = controlada && !ForaDoSistema;
  for (TDBEdit* e : {DBEdit2, DBEdit4, DBEdit5, DBEditChaveAcesso}) e->SetEnabled(!trava);
  DBEditChaveAcesso->Color = trava ? clInactiveBorder : clWindow;
}

void TF_Nota_Avulsa_Detalhe::MostraEmbarque() {
  pnlEmbarque->SetVisible(
      Texto(Nota(), "SEQUENCIAL_CATEGORIA_PEDIDO").empty()
          ? false
          : Trim(CampoDaCategoria(Nota()->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value(),
                                  "SUB_OPERACAO")
                     .AsString()) == "EXP");
}

void TF_Nota_Avulsa_Detalhe::FormShow(TObject* Sender) {
  cupomTravado_ = false;
  TF_DetailGrid2::FormShow(Sender);
  TQuery* n = Nota();
  if (const Variant c = n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value(); !c.IsNull())
    categoriaDaExibicao_ = AbreQuery(kSqlCategoria, {{"SEQUENCIAL_CATEGORIA_PEDIDO", c}});
  struct Fim {
    Owned<TQuery>& categoria;
    ~Fim() { categoria.reset(); }
  } fim{categoriaDaExibicao_};
  const Variant empresaAtual = EmpresaAtual();
  Variant exibirPedido;
  {
    auto p = AbreQuery(kSqlParametrosNFe, {{"CODIGO_EMPRESA", empresaAtual}});
    utiliza_nfe = static_cast<int>(Numero(p.get(), "UTILIZA_NFE"));
    tipo_ambiente = static_cast<int>(Numero(p.get(), "IDENTIFICACAO_AMBIENTE_NFE"));
    if (!p->IsEmpty()) exibirPedido = p->FieldByName("EXIBIR_PEDIDO_NOTA_AVULSA")->Value();
  }
  MainTable = n;
  serie_inicial = n->FieldByName("SERIE")->Value();
  especie_inicial = n->FieldByName("ESPECIE")->Value();
  nota_inicial = n->FieldByName("NOTA_SAIDA")->Value();

  const Variant categoria = n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value();
  const bool foraDoSistema = NFeTrasmitidaForaSistema();
  if (foraDoSistema) b_conferir_nota->SetEnabled(true);
  Fechar1->Enabled = true;
  MostraEmbarque();
  vObrigatorioTituloReceber =
      static_cast<int>(ValorOuZero(CampoDaCategoria(categoria, "OBRIGATORIO_TITULO_RECEBER")));
  NFE_transferencia_icms =
      static_cast<int>(ValorOuZero(CampoDaCategoria(categoria, "NOTA_TRANSFERENCIA_ICMS")));

  PageControl1->SetActivePage(tsCorpo);
  AbreItens();
  Reabre(Q_Parametros, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  Reabre(Q_ModalidadeFrete,
         {{"VERSAO_XML_NFE", Q_Parametros->IsEmpty()
                                 ? Variant("3.10")
                                 : Q_Parametros->FieldByName("VERSAO_XML_NFE")->Value()}});
  HabilitaCancela();
  HabilitaNumeracao(false);
  if (!DBEdit4->Enabled() && DBEdit17->Enabled() && DBEdit17->CanFocus()) DBEdit17->SetFocus();

  const bool selo = Numero(Q_Parametros, "UTILIZA_SELO_FISCAL") == 1;
  DBEditSelo->SetVisible(selo);
  DBEditSelo->SetEnabled(selo);
  lbSelo->SetVisible(selo);
  if (selo) DBEditSelo->EditMask = "0000000 0";

  const bool complemento = ValorOuZero(ValorConfiguracao("VISUALIZA_NUMERO_COMPLEMENTO")) == 1;
  Label_a->SetVisible(complemento);
  DBEdit3->SetVisible(complemento);
  Label_a->Left = complemento ? 216 : 375;
  DBEdit3->Left = complemento ? 225 : 384;
  DBCheckBox1->Left = complemento ? 322 : 230;

  // The titles open with the client's edits below (AtualizaTitulosCliente).
  AbreTributacao();
  const std::string calculo = CalculoFaturamento();
  DBCheckBox1->SetVisible(calculo == "METODO_A");
  if (!exibirPedido.IsNull()) {
    const double exibe = ValorOuZero(exibirPedido);
    if (exibe == 1 || exibe == 0)
      for (TControl* c :
           std::initializer_list<TControl*>{lbPedido, DBEditPedido, DBTextEmissaoPedido, b_pedido})
        c->SetVisible(exibe == 1);
  }
  if (calculo == "METODO_E" && n->State() == dsInsert)
    n->FieldByName("OBSERVACOES_ADICIONAIS")->SetValue(Variant(kIcmsDiferido));

  AtualizaTitulosCliente();
  AplicaCategoria();

  if (pnlCupomFiscal->Visible() && n->State() == dsEdit) {
    auto nfe =
        AbreQuery(kSqlSituacaoNFe, {{"ID_NOTA_FISCAL", n->FieldByName("ID_NOTA_FISCAL")->Value()}});
    const bool autorizada = !nfe->IsEmpty() && Texto(nfe.get(), "SITUACAO") == "A";
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit26, DBEdit25, DBDateCupom})
      Habilita(c, !autorizada);
    cupomTravado_ = autorizada;
  }

  const std::string situacao = Texto(n, "SITUACAO");
  AtivaDesativaTela(!(situacao == "G" || situacao == "I" || situacao == "C" || situacao == "R"));
  if (foraDoSistema) b_conferir_nota->SetEnabled(true);
  valida_cfop = static_cast<int>(Numero(n, "VALIDA_CFOP"));
  DBEdit14->SetEnabled(false);
  lbDesconto->SetEnabled(false);
  AbreDocumentos();
  tsContainer->TabVisible = CategoriaInformaOSTerceiro(categoria);
  AbreContainer();
  // The mode above enabled the panels again: the locks of the steps before
  // it, and the list's access, hold over it.
  MantemTravas();
}

void TF_Nota_Avulsa_Detalhe::AplicaCategoria() {
  TQuery* n = Nota();
  const Variant categoria = n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value();
  Owned<TQuery> lida;
  TQuery* c = CategoriaDaExibicao(categoria);
  if (!c) {
    lida = AbreQuery(kSqlCategoria, {{"SEQUENCIAL_CATEGORIA_PEDIDO", categoria}});
    c = lida.get();
  }
  auto flag = [&](const char* campo) { return static_cast<int>(Numero(c, campo)); };
  NOTA_SERVICO_ELETRONICA = flag("NOTA_SERVICO_ELETRONICA");
  vObrigatorioTituloReceber = flag("OBRIGATORIO_TITULO_RECEBER");
  vCategoria = flag("NFE_PRODUTOR_RURAL");
  NFE_PRODUTOR_RURAL = vCategoria;
  tsDocumentos->TabVisible = false;
  const bool editando = EmEdicao();
  if (editando && !c->IsEmpty())
    n->FieldByName("OPERACAO")->SetValue(c->FieldByName("OPERACAO")->Value());
  pnlAtividade->SetVisible(NOTA_SERVICO_ELETRONICA == 1);
  auto limpaCupom = [&] {
    if (!editando) return;
    for (const char* campo : {"SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL",
                              "CODIGO_PDV", "NOME_PDV"})
      n->FieldByName(campo)->SetValue(Variant());
  };
  if (flag("NOTA_COMPLEMENTO") == 1) {
    pnlNotaReferencia->SetVisible(true);
    pnlCupomFiscal->SetVisible(false);
    Height = 700;
    limpaCupom();
  } else if (flag("CUPOM_FISCAL_REFERENCIADO") == 1) {
    pnlCupomFiscal->SetVisible(true);
    pnlNotaReferencia->SetVisible(false);
    Height = 700;
  } else {
    pnlNotaReferencia->SetVisible(false);
    pnlCupomFiscal->SetVisible(false);
    Height = 660;
    limpaCupom();
    tsDocumentos->TabVisible = flag("INFORMAR_REF_NFE") == 1;
  }
}

void TF_Nota_Avulsa_Detalhe::DBEdit17Enter(TObject*) {
  OldCategoria = Nota()->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value();
}

void TF_Nota_Avulsa_Detalhe::DBEdit17Exit(TObject*) {
  TQuery* n = Nota();
  const bool editando = EmEdicao();
  TField* categoria = n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO");
  if (editando) {
    auto c = AbreQuery(kSqlCategoriaAvulsa, {{"SEQUENCIAL_CATEGORIA_PEDIDO", categoria->Value()}});
    n->FieldByName("DESCRICAO_CATEGORIA")
        ->SetValue(c->IsEmpty() ? Variant() : c->FieldByName("DESCRICAO")->Value());
  }
  NewCategoria = categoria->Value();
  auto c = AbreQuery(kSqlCategoria, {{"SEQUENCIAL_CATEGORIA_PEDIDO", NewCategoria}});
  NOTA_SERVICO_ELETRONICA = static_cast<int>(Numero(c.get(), "NOTA_SERVICO_ELETRONICA"));
  vObrigatorioTituloReceber = static_cast<int>(Numero(c.get(), "OBRIGATORIO_TITULO_RECEBER"));
  NFE_PRODUTOR_RURAL = static_cast<int>(Numero(c.get(), "NFE_PRODUTOR_RURAL"));
  NFE_transferencia_icms = static_cast<int>(Numero(c.get(), "NOTA_TRANSFERENCIA_ICMS"));

  const bool renumera = editando && (n->State() == dsInsert || !(OldCategoria == NewCategoria));
  if (renumera && !NewCategoria.IsNull()) {
    if (Numero(c.get(), "GERA_DOC_SEM_VALIDADE_FISCAL") != 1)
      Lista()->ValidarCategoria_ComValidacao();
    else
      Lista()->ValidarCategoria_SemValidacao();
  }
  HabilitaCancela();
  HabilitaNumeracao(Numero(c.get(), "NFE_TRANSMITIDA_FORA_SISTEMA") == 1);
  AplicaCategoria();
  if (pnlNotaReferencia->Visible() && editando) {
    if (Vazio(n, "ESPECIE_REFERENCIADA"))
      n->FieldByName("ESPECIE_REFERENCIADA")->SetValue(n->FieldByName("ESPECIE")->Value());
    if (Vazio(n, "SERIE_REFERENCIADA"))
      n->FieldByName("SERIE_REFERENCIADA")->SetValue(n->FieldByName("SERIE")->Value());
    if (PageControl1->ActivePageIndex() == 0 && DBEdtNotaRef->CanFocus()) DBEdtNotaRef->SetFocus();
    const std::string finalidade = Texto(n, "FINALIDADE_EMISSAO");
    if (finalidade == "1" || finalidade.empty())
      n->FieldByName("FINALIDADE_EMISSAO")->SetValue(Variant("2"));
  }
  if (vCategoria == 1 && editando) {
    Reabre(Q_Parametros, {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
    if (!Q_Parametros->IsEmpty()) {
      n->FieldByName("ESPECIE")->SetValue(
          Q_Parametros->FieldByName("ESPECIE_NFE_SAI_PRODUTOR_RURAL")->Value());
      n->FieldByName("SERIE")->SetValue(
          Q_Parametros->FieldByName("SERIE_NFE_SAI_PRODUTOR_RURAL")->Value());
    }
  }
  pnlAtividade->SetVisible(NOTA_SERVICO_ELETRONICA == 1);
  MostraEmbarque();
  tsContainer->TabVisible = CategoriaInformaOSTerceiro(NewCategoria);
}

void TF_Nota_Avulsa_Detalhe::RenumeraNota() {
  TQuery* n = Nota();
  if (!EmEdicao() || Numero(Q_Parametros, "CONTROLA_NUMERACAO_NOTA") != 1) return;
  const Variant especie = n->FieldByName("ESPECIE")->Value();
  const Variant serie = n->FieldByName("SERIE")->Value();
  if (especie == especie_inicial && serie == serie_inicial) {
    n->FieldByName("NOTA_SAIDA")->SetValue(nota_inicial);
    return;
  }
  n->FieldByName("NOTA_SAIDA")
      ->SetValue(Variant(Lista()->ProximoNumeroNota(especie.AsString(), serie, false)));
  Lista()->NumeradaPor(TF_Nota_Avulsa::TNumeracao::Maximo);
}

void TF_Nota_Avulsa_Detalhe::GravaNotaAntes(bool Sempre) {
  // Every detail writes its rows after this: none in the read-only view.
  RecusaNaConsulta();
  TQuery* n = Nota();
  if (!Sempre && !EmEdicao()) return;
  if (!EmEdicao()) n->Edit();
  Grava();
  if (!EmEdicao()) n->Edit();
}

void TF_Nota_Avulsa_Detalhe::B_NovoClick(TObject* Sender) {
  RecusaNaConsulta();
  TF_DetailGrid2::B_NovoClick(Sender);
  DBEdit1->SetEnabled(true);
}

void TF_Nota_Avulsa_Detalhe::PageControl1Change(TObject*) {
  TQuery* n = Nota();
  // A tab is picked with the focus still in an edit: the client just typed
  // reaches the note, checked as leaving the edit checks it, before the
  // note is asked for one. An edit that refuses its text keeps the clerk on
  // the first page.
  if (!SaidaAceita()) {
    PageControl1->SetActivePage(tsCorpo);
    Abort();
  }
  if (Vazio(n, "CODIGO_CLIENTE")) {
    PageControl1->SetActivePage(tsCorpo);
    Recusa("Cliente não informado, não é permitido mudar de aba antes de informar o cliente!",
           mtInformation);
  }
  if (EmEdicao()) {
    GravaNotaAntes();
    serie_inicial = n->FieldByName("SERIE")->Value();
    especie_inicial = n->FieldByName("ESPECIE")->Value();
    nota_inicial = n->FieldByName("NOTA_SAIDA")->Value();
  }
  TTabSheet* pagina = PageControl1->ActivePage();
  if (pagina == tsTributacao) {
    b_ReprocessaTributacao->SetVisible(PaisDaEmpresa(n->FieldByName("CODIGO_EMPRESA")->Value()) ==
                                       "55");
  } else if (pagina == tsTitulos) {
    AbreTitulos();
    // Generated only for a note still open: an issued or closed one shown
    // here is not written by looking at its titles.
    if (Acesso != TAcessoNota::Consulta && NotaAberta() && vObrigatorioTituloReceber != 2 &&
        Q_Titulo_Receber->IsEmpty()) {
      GeraTitulos();
      AbreTitulos();
    }
    Total_Titulo();
  } else if (pagina == tsDivergencias) {
    Reabre(Q_Divergencias,
           {{"sequencial_nota_saida", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  }
}

void TF_Nota_Avulsa_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  TQuery* n = Nota();
  if (n && n->Active() && !n->IsEmpty() && Acesso != TAcessoNota::Consulta &&
      vObrigatorioTituloReceber != 2 && !Vazio(n, "CODIGO_CONDICAO_PAGAMENTO") &&
      !Vazio(n, "ID_ESPECIE_COBRANCA") &&
      ValorOuZero(
          AbreQuery(kSqlTemRelacionamento,
                    {{"SEQUENCIAL_NOTA_SAIDA", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}})
              ->FieldByName("QTDE")
              ->Value()) == 0 &&
      MessageDlg("Não existe título gerado para esta nota! Deseja gerar um título neste momento?",
                 mtConfirmation, mbYesNo) == mrYes)
    GeraTitulos();
  if (n && n->Active()) {
    if (EmEdicao()) n->Cancel();
    ReabreDataSet(n);
  }
}

}  // namespace vorta
