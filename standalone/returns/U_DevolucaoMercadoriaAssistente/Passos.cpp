// The wizard's steps: the reason, the abatement order, recording the return,
// and the screens it leads the clerk through.
#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "standalone/returns/TelasFinanceiras.h"
#include "standalone/returns/U_DevolucaoDigitacaoPedido.h"
#include "standalone/returns/U_DevolucaoExportacaoProdutosManual.h"
#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"
#include "standalone/returns/U_ExportacaoProdutosExpedidos.h"
#include "standalone/returns/U_MotivoDevolucao.h"

namespace vorta {

namespace {

const char* const kSqlPesquisaMotivo = R"sql(
select /* PRG #5123 */ codigo_motivo_devolucao_venda "Código", descricao "Descrição" from vorta_ven.motivo_devolucao_venda
)sql";

// The customer's orders of the same agent with an open receivable title
// (the codes are the program's).
const char* const kSqlPesquisaAbatimento = R"sql(
SELECT /* PRG #5123 */ p.sequencial_pedido "Pedido", p.codigo_empresa "Empresa", p.sequencial_romaneio "Romaneio", p.data_emissao "Emissão" FROM vorta_ven.pedido p  WHERE EXISTS (SELECT 1 FROM vorta_fin.relacionamento_titulo_receber r, vorta_fin.titulo_receber t                 WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber AND t.Data_Baixa IS NULL AND r.sequencial_pedido = p.sequencial_pedido)    AND p.codigo_cliente = @CLIENTE@   and p.codigo_representante = @REPRESENTANTE@
)sql";

const char* const kSqlAtualizaPedido = R"sql(
 begin /* PRG #5123 */ 
 vorta_ven.pkg_devolucao_pedido.atualiza_pedido(:id_devolucao_pedido, :sequencial_pedido, :codigo_motivo_devolucao, :sequencial_produto, :tipo_devolucao, :desconto, :quantidade_devolvida, :sequencial_pedido_abatimento); end; 
)sql";

const char* const kSqlDevolucaoPagar = R"sql(
 INSERT INTO /*PRG #5123*/ vorta_ven.devolucao_pedido_pagar 
   (id_devolucao_pedido_pagar, id_devolucao_pedido, sequencial_titulo_pagar) VALUES (vorta_ven.sq_devolucao_pedido_pagar.NEXTVAL, :id_devolucao_pedido, :sequencial_titulo_pagar)
)sql";

const char* const kSqlInstrucao = R"sql(
SELECT /*PRG #5123*/ DESCRICAO FROM VORTA_FIN.INSTRUCAO_COBRANCA
 WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO_INSTRUCAO_COBRANCA
)sql";

std::string Numero(double v) { return NumeroSQL(v); }

}  // namespace

// ---- reason ----------------------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::SpeedButton17Click(TObject*) {
  const Variant codigo = PesquisaGlobal2(kSqlPesquisaMotivo, 1, pgWordSearch, 3, 2);
  if (codigo.IsNull()) return;
  CurrencyEdit1->SetText(codigo.AsString());
  CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit(TObject*) {
  const double codigo = StrToFloatDef(Trim(CurrencyEdit1->Text()), 0);
  if (codigo == 0) {
    MessageDlg("É necessário informar o motivo da Devolução! ", mtInformation, {mbOK});
    // Asked back from within its own exit, the edit keeps the focus.
    if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
    return;
  }
  const Variant d = BuscaValorCampo("VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA", "DESCRICAO",
                                    "CODIGO_MOTIVO_DEVOLUCAO_VENDA", Variant(codigo));
  Label16->Caption = d.IsNull() ? std::string() : d.AsString();
  SpeedButton14->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton21Click(TObject*) {
  auto* f = make<TF_MotivoDevolucao>(this, "F_MotivoDevolucao");
  F_MotivoDevolucao = f;
  ScopeExit libera([&] {
    f->Free();
    F_MotivoDevolucao = nullptr;
  });
  f->ShowModal();
}

// ---- abatement order -------------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::SpeedButton38Click(TObject*) {
  TF_DevolucaoMercadoria* d = Devolucao();
  const double representante =
      ValorOuZero(BuscaValorCampo("vorta_ven.pedido", "CODIGO_REPRESENTANTE", "SEQUENCIAL_PEDIDO",
                                  Variant(d->SequencialPedido)));
  std::string sql =
      StringReplace(kSqlPesquisaAbatimento, "@CLIENTE@", Numero(d->ClienteBaixa), true, false);
  sql = StringReplace(sql, "@REPRESENTANTE@", Numero(representante), true, false);
  const Variant escolha = PesquisaGlobal2(sql, 1, pgWordSearch, 3, 1);
  if (escolha.IsNull()) return;
  CurrencyEdit2->SetText(escolha.AsString());
  CurrencyEdit2Exit(CurrencyEdit2);
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit(TObject*) {
  const double abatimento = StrToFloatDef(Trim(CurrencyEdit2->Text()), 0);
  if (abatimento <= 0) return;
  TF_DevolucaoMercadoria* d = Devolucao();
  Q_ValidaPedido->Close();
  Q_ValidaPedido->ParamByName("codigo_cliente").SetValue(Variant(d->ClienteBaixa));
  Q_ValidaPedido->ParamByName("codigo_representante")
      .SetValue(BuscaValorCampo("vorta_ven.pedido", "CODIGO_REPRESENTANTE", "SEQUENCIAL_PEDIDO",
                                Variant(d->SequencialPedido)));
  Q_ValidaPedido->ParamByName("sequencial_pedido").SetValue(Variant(abatimento));
  Q_ValidaPedido->Open();
  if (!Q_ValidaPedido->IsEmpty()) {
    sequencial_pedido_abatimento = abatimento;
    SpeedButton39->SetEnabled(true);
  } else {
    SpeedButton39->SetEnabled(false);
  }
}

// ---- recording the return --------------------------------------------------------------

double TF_DevolucaoMercadoriaAssistente::NotaDevolvida() {
  TF_DevolucaoMercadoria* d = Devolucao();
  if (d->PedidoDistribuido != 1) return d->SequencialNotaSaida;
  Q_PedidoAgrupado->Close();
  Q_PedidoAgrupado->ParamByName("SEQUENCIAL_PEDIDO").SetValue(Variant(d->SequencialPedido));
  Q_PedidoAgrupado->Open();
  return Q_PedidoAgrupado->IsEmpty()
             ? d->SequencialNotaSaida
             : Q_PedidoAgrupado->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
}

double TF_DevolucaoMercadoriaAssistente::PedidoDosTitulos() {
  TF_DevolucaoMercadoria* d = Devolucao();
  if (tipo_devolucao == "O") return sequencial_pedido_abatimento;
  if (d->PedidoDistribuido != 1) return d->SequencialPedido;
  Q_PedidoAgrupado->Close();
  Q_PedidoAgrupado->ParamByName("SEQUENCIAL_PEDIDO").SetValue(Variant(d->SequencialPedido));
  Q_PedidoAgrupado->Open();
  return Q_PedidoAgrupado->IsEmpty()
             ? d->SequencialPedido
             : Q_PedidoAgrupado->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
}

void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick(TObject*) {
  TF_DevolucaoMercadoria* d = Devolucao();
  // The reason is required when the order is written, not only when its
  // edit is left.
  if (StrToFloatDef(Trim(CurrencyEdit1->Text()), 0) == 0)
    Recusa("É necessário informar o motivo da Devolução! ", mtInformation, CurrencyEdit1);
  if (MessageDlg("Confirma atualização do pedido? ", mtConfirmation, mbYesNo) == mrYes) {
    const int tipo = Tipo();
    tipo_devolucao = QuebraPeso()               ? "Q"
                     : (tipo == 3 || tipo == 4) ? "B"
                     : tipo == 1                ? "R"
                     : tipo == 8                ? "O"
                                                : "D";
    const double motivo = StrToFloatDef(Trim(CurrencyEdit1->Text()), 0);
    const Variant abatimento =
        sequencial_pedido_abatimento != 0 ? Variant(sequencial_pedido_abatimento) : Variant();
    // The return and the update of each returned item are one record of
    // the return: all of them are written, or none.
    try {
      double id = 0;
      NaTransacao(*Q_Pedido->Database(), [&] {
        StoredProc1->ParamByName("P_SEQUENCIAL_PEDIDO").SetValue(Variant(d->SequencialPedido));
        StoredProc1->ParamByName("P_SEQUENCIAL_NOTA_SAIDA").SetValue(Variant(NotaDevolvida()));
        StoredProc1->ParamByName("P_CODIGO_MOTIVO_DEVOLUCAO").SetValue(Variant(motivo));
        StoredProc1->ParamByName("P_TIPO_DEVOLUCAO").SetValue(Variant(tipo_devolucao));
        StoredProc1->ParamByName("P_SEQUENCIAL_PEDIDO_ABATIMENTO").SetValue(abatimento);
        StoredProc1->ExecProc();
        id = StoredProc1->ParamByName("P_ID_DEVOLUCAO_PEDIDO").Value().AsFloat();
        TMemTable* itens = d->Itens;
        for (itens->First(); !itens->Eof(); itens->Next())
          ExecutaSQL(kSqlAtualizaPedido,
                     {{"id_devolucao_pedido", Variant(id)},
                      {"sequencial_pedido", Variant(d->SequencialPedido)},
                      {"codigo_motivo_devolucao", Variant(motivo)},
                      {"sequencial_produto", itens->FieldByName("SEQUENCIAL_PRODUTO")->Value()},
                      {"tipo_devolucao", Variant(tipo_devolucao)},
                      {"desconto", itens->FieldByName("DESCONTO")->Value()},
                      {"quantidade_devolvida", itens->FieldByName("QUANTIDADE")->Value()},
                      {"sequencial_pedido_abatimento", abatimento}});
      });
      d->ID_DEVOLUCAO_PEDIDO = id;
      MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
      atualiza_item = true;
      SpeedButton1->SetEnabled(false);
      SpeedButton2->SetEnabled(true);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      atualiza_item = false;
      SpeedButton2->SetEnabled(false);
      SpeedButton1->SetEnabled(true);
      B_GerarPedido->SetEnabled(true);
      MessageDlg("Não foi possível atualizar o pedido devolvido!\r" + std::string(e.what()),
                 mtError, {mbOK});
      return;
    }
  }
  B_GerarPedido->SetEnabled(!atualiza_item);
}

// ---- instruction, write-off ------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::Instrucao(bool integral) {
  TF_DevolucaoMercadoria* d = Devolucao();
  const int tipo = Tipo();
  TQuery* p = d->Q_ParametrosFin;
  auto parametro = [&](const char* c) {
    TField* f = p->Active() ? p->FindField(c) : nullptr;
    return f && !f->IsNull() ? Trim(f->AsString()) : std::string();
  };
  std::string codigo;
  if (!integral && (tipo == 6 || (tipo == 0 && QuebraPeso())))
    codigo = parametro("CLASSIFICACAO_SEM_ENVIO");
  else if (tipo == 0 || tipo == 1)
    codigo = parametro(Integral() ? "CODIGO_INSTRUCAO_INTEGRAL" : "CODIGO_INSTRUCAO_PARCIAL");
  else if (!integral && (tipo == 3 || tipo == 4))
    codigo = parametro("CODIGO_BONIFICACAO");
  else if (!integral && tipo == 8)
    codigo = parametro("DEVOLUCAO_OUTRA_VENDA_S_ENVIO");
  TAberturaInstrucao a;
  a.SqlTitulos = d->Q_TitulosAbertos->SQL.Text();
  a.Pedido = Variant(integral ? d->SequencialPedido : PedidoDosTitulos());
  a.Instrucao = codigo;
  a.Devolucao = d->ID_DEVOLUCAO_PEDIDO;
  TDadosDevolucao& r = a.Dados;
  r.Tipo = tipo;
  r.Integral = Integral();
  r.QuebraPeso = QuebraPeso();
  r.Composicao = d->COMPOSICAO;
  r.PedidoDistribuido = d->PedidoDistribuido == 1;
  r.SequencialPedido = d->SequencialPedido;
  r.TOTAL_DESCONTO = d->TOTAL_DESCONTO;
  r.TOTAL_DESCONTO_2 = d->TOTAL_DESCONTO_2;
  r.TOTAL_VALOR_ICMS_ST = d->TOTAL_VALOR_ICMS_ST;
  r.TOTAL_GERAL = d->TOTAL_GERAL;
  r.DESCONTO_SOBREPRECO = d->DESCONTO_SOBREPRECO;
  if (!codigo.empty()) {
    auto q = AbreQuery(kSqlInstrucao, {{"CODIGO_INSTRUCAO_COBRANCA", Variant(codigo)}});
    a.DescricaoInstrucao = q->IsEmpty() ? std::string() : q->FieldByName("DESCRICAO")->AsString();
  }
  AbreInstrucaoDevolucao(a);
}

void TF_DevolucaoMercadoriaAssistente::B_InstrucaoClick(TObject*) {
  SpeedButton37->SetEnabled(false);
  ScopeExit depois([this] {
    SpeedButton35->SetEnabled(false);
    SpeedButton34->SetEnabled(true);
    SpeedButton5->SetEnabled(false);
    SpeedButton3->SetEnabled(true);
    SpeedButton8->SetEnabled(true);
  });
  Instrucao(false);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton6Click(TObject*) {
  ScopeExit depois([this] {
    SpeedButton9->SetEnabled(false);
    SpeedButton7->SetEnabled(true);
  });
  Instrucao(true);
}

void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick(TObject*) {
  TF_DevolucaoMercadoria* d = Devolucao();
  ScopeExit depois([this] {
    SpeedButton12->SetEnabled(false);
    SpeedButton10->SetEnabled(true);
  });
  TAberturaRecebimento a;
  a.Integral = (Tipo() == 0 || Tipo() == 1) && Integral();
  a.Empresa = Variant(0);
  a.EmpresaLocal = Variant(0);
  a.Cliente = Variant(d->ClienteBaixa);
  a.NomeCliente = BuscaValorCampo("VORTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE",
                                  Variant(d->ClienteBaixa));
  AbreRecebimentoDevolucao(a);
}

// ---- titles ----------------------------------------------------------------------------

void TF_DevolucaoMercadoriaAssistente::TituloPagar(int pagina) {
  TF_DevolucaoMercadoria* d = Devolucao();
  if (pagina == 9) SpeedButton33->SetEnabled(false);
  gerou_titulo = 0;
  ScopeExit botoes([this, pagina] {
    const bool salvo = gerou_titulo != 0;
    if (pagina == 0) {
      SpeedButton2->Caption = salvo ? "&Concluir" : "&Avançar";
      SpeedButton2->SetEnabled(true);
      for (TSpeedButton* b : {SpeedButton1, SpeedButton25, B_GerarPedido}) b->SetEnabled(!salvo);
    } else if (pagina == 9) {
      SpeedButton35->SetEnabled(!salvo);
      SpeedButton34->SetEnabled(true);
      SpeedButton25->SetEnabled(!salvo);
      B_GerarPedido->SetEnabled(!salvo);
    } else {
      SpeedButton42->Caption = salvo ? "&Concluir" : "&Avançar";
      SpeedButton42->SetEnabled(true);
      SpeedButton43->SetEnabled(!salvo);
      SpeedButton44->SetEnabled(true);
    }
  });
  TDevolucaoTituloPagar a;
  a.Empresa = Variant(d->Empresa());
  a.Cliente = Variant(d->ClienteTitulo);
  a.Valor = d->ValorDevolucao;
  // The title and its link to the return stand or fall together.
  NaTransacao(*Q_Pedido->Database(), [&] {
    gerou_titulo = AbreTituloPagarDevolucao(a);
    if (gerou_titulo != 0)
      ExecutaSQL(kSqlDevolucaoPagar, {{"id_devolucao_pedido", Variant(d->ID_DEVOLUCAO_PEDIDO)},
                                      {"sequencial_titulo_pagar", Variant(gerou_titulo)}});
  });
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton20Click(TObject*) {
  titulo_devolucao = true;
  TAberturaTituloReceber a;
  a.Empresa = Variant(Devolucao()->Empresa());
  a.Chave = Variant(0);
  a.Aberto = a.Liquidado = a.Vencido = "S";
  a.Novo = true;
  ScopeExit depois([this] { SpeedButton18->SetEnabled(true); });
  AbreTituloReceber(a);
}

// ---- the re-invoicing order and its boxes ----------------------------------------------

void TF_DevolucaoMercadoriaAssistente::b_PedidoClick(TObject*) {
  AbrePedido(Devolucao()->SequencialPedido);
  LimpaClausulaIn(0);
  auto* f = make<TF_DevolucaoDigitacaoPedido>(this, "F_DevolucaoDigitacaoPedido");
  F_DevolucaoDigitacaoPedido = f;
  ScopeExit libera([&] {
    f->Free();
    F_DevolucaoDigitacaoPedido = nullptr;
    SpeedButton16->SetEnabled(false);
    SpeedButton15->SetEnabled(true);
  });
  f->NovoRegistro(Q_Pedido);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton22Click(TObject*) {
  TF_DevolucaoMercadoria* d = Devolucao();
  const bool todas = Tipo() == 1 && Integral();
  if (todas && MessageDlg("Deseja exportar todas as caixas do pedido origem (" +
                              Numero(d->SequencialPedido) + ") para o pedido destino (" +
                              Numero(pedido) + ") gerado?",
                          mtConfirmation, mbYesNo) != mrYes)
    return;
  auto* f = make<TF_ExportacaoProdutosExpedidos>(this, "F_ExportacaoProdutosExpedidos");
  F_ExportacaoProdutosExpedidos = f;
  ScopeExit libera([&] {
    f->Free();
    F_ExportacaoProdutosExpedidos = nullptr;
  });
  f->executandoDevolucao = true;
  f->nedtPedOrigem->SetText(Numero(d->SequencialPedido));
  f->nedtPedDestino->SetText(Numero(pedido));
  if (!todas) {
    f->ShowModal();
    return;
  }
  f->nedtPedOrigemExit(f->nedtPedOrigem);
  f->nedtPedDestinoExit(f->nedtPedDestino);
  f->Show();
  f->Hide();
  f->Edt_ItemOrigem->SetText("0");
  f->Edt_ItemOrigemExit(f->Edt_ItemOrigem);
  f->Edt_ItemDestino->SetText("0");
  f->Edt_ItemDestinoExit(f->Edt_ItemDestino);
  f->btnOrigemDestinoTodos->Click();
}

void TF_DevolucaoMercadoriaAssistente::b_ExpManualClick(TObject*) {
  auto* f = make<TF_DevolucaoExportacaoProdutosManual>(this, "F_DevolucaoExportacaoProdutosManual");
  F_DevolucaoExportacaoProdutosManual = f;
  ScopeExit libera([&] {
    f->Free();
    F_DevolucaoExportacaoProdutosManual = nullptr;
  });
  f->ShowModal();
}

}  // namespace vorta
