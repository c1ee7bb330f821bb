// The freight of a romaneio on its detail screen: typed by hand or taken
// from the carrier's table, split over the orders with the ICMS retained on
// interstate freight, and closed and reopened.
#include <gtest/gtest.h>

#include <functional>

#include "frame/RotinasBD.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/tests/InvoicingTest.h"

namespace vorta {
namespace {

using Estado = InvoicingTest::Estado;
using Detalhe = TF_Faturamento_Detalhe_Romaneio;

constexpr const char* kPerguntaFechar = "Dados alterados. Deseja gravar o registro?";

// Romaneio 3001 on vehicle 8 with two orders: 30010 (600 kg gross) to a
// client of the company's own state and 30011 (400 kg) to another state.
class FreteRomaneio : public InvoicingTest {
 protected:
  FreteRomaneio() {
    Romaneio(3001, Estado::Pendente);
    db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0");
    db.exec("UPDATE VORTA_FIS.EMPRESA SET UF = 'MS'");
    db.exec("UPDATE VORTA_FIN.CLIENTE SET UF = 'MS'");
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, UF) "
        "VALUES (11, 'CLIENTE ONZE', 'SP')");
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (30011, 30011, 1, 11, 'A', 3001)");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO_BRUTO) VALUES (30011, 30011, 4, 4, 400)");
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 600 WHERE "
        "SEQUENCIAL_PEDIDO = 30010");
    db.exec(
        "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, CAPACIDADE_CARGA, CODIGO_TIPO, "
        "ATIVO_INATIVO) VALUES (8, 800, 3, 'A')");
    db.exec(
        "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = 8, CODIGO_MODALIDADE_FRETE = 0, "
        "FRETE = 'E'");
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, "
        "PERMITE_FECHAMENTO_FRETE_VENDA) SELECT 99, USER, 1 FROM DUAL");
  }

  // The carrier's table: company 1, carrier 5, sector 40 (code 4, 120 km),
  // fleet type 3 at 0.25 a kg, toll 50.
  void TabelaTransportadora(const char* tipoValor = "P") {
    db.exec(
        "INSERT INTO VORTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO, "
        "DISTANCIA_KM) VALUES (40, 4, 'CENTRO', 120)");
    db.exec("UPDATE VORTA_VEN.ROMANEIO SET ID_SETOR_ENTREGA = 40");
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSPORTADORA_FRETE_VENDA (CODIGO_EMPRESA, "
        "SEQUENCIAL_TRANSPORTADORA, ID_CALCULO_FRETE, UTILIZA_DESPESAS_PEDAGIO, VALOR_PEDAGIO) "
        "VALUES (1, 5, 1, 1, 50)");
    db.exec(
        "INSERT INTO VORTA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, ID_PRECO_FRETE_DESTINO) "
        "VALUES (1, 1)");
    db.exec(
        "INSERT INTO VORTA_VEN.PRECO_FRETE_DESTINO_ITEM (ID_PRECO_FRETE_DESTINO_ITEM, "
        "ID_PRECO_FRETE_DESTINO, ID_SETOR_ENTREGA, TIPO_VALOR) VALUES (1, 1, 40, :T)",
        {{"T", Variant(tipoValor)}});
    db.exec(
        "INSERT INTO VORTA_VEN.PRECO_FRETE_DESTINO_FROTA (ID_PRECO_FRETE_DESTINO_FROTA, "
        "ID_PRECO_FRETE_DESTINO_ITEM, TIPO_FROTA, VALOR) VALUES (1, 1, 3, 0.25)");
  }

  // Opens the freight mode of romaneio 3001 and runs `acao` on the screen.
  void Frete(const std::function<void(Detalhe&)>& acao) {
    TF_Faturamento& f = F_Faturamento ? *F_Faturamento : Abre();
    Marca(f.grdRomaneioDBTableView1, 3001);
    bool aberto = false;
    ui.onModal<Detalhe>([&](Detalhe& d) {
      aberto = true;
      d.pgc_dados_gerais->SetActivePage(d.tbsFrete);
      acao(d);
      if (!d.Visible()) return;
      if (d.MainTable->UpdatesPending() || RegistroAlterado(d.MainTable))
        ui.expectDlg(mtConfirmation, kPerguntaFechar).reply(mrNo);
      d.B_Sair->userClick();
    });
    Application().Dispatch([&] { f.b_frete->Click(); });
    EXPECT_TRUE(aberto);
  }

  double Pedido(int pedido, const char* coluna) {
    return db
        .exec(std::string("SELECT NVL(") + coluna +
                  ", 0) FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
              {{"P", Variant(pedido)}})
        .Rows[0][0]
        .AsFloat();
  }
  Variant Romaneio3001(const char* coluna) {
    return db
        .exec(std::string("SELECT ") + coluna +
              " FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 3001")
        .Rows[0][0];
  }
};

// By hand the price per kg is charged to each order by its gross weight; the
// interstate order's share carries the retention at the parameters' rate and
// CFOP. Above the vehicle's capacity each order pays price x weight; at or
// below it the full vehicle's price is split by weight.
TEST_F(FreteRomaneio, ManualFreightIsSplitOverTheOrdersWithTheRetention) {
  struct Caso {
    double capacidade;
    double base;
    double retido;
  };
  for (const Caso& c : {Caso{800, 1234.56, 148.15}, Caso{2000, 2469.12, 296.29}}) {
    SCOPED_TRACE(c.capacidade);
    db.exec("UPDATE VORTA_FRO.EQUIPAMENTO SET CAPACIDADE_CARGA = :C",
            {{"C", Variant(c.capacidade)}});
    db.exec(
        "UPDATE VORTA_VEN.PEDIDO SET FRETE_ALIQUOTA_ICMS_RETENCAO = 0, "
        "FRETE_CFOP_RETENCAO = 0, FRETE_VALOR_ICMS_RETENCAO = NULL");
    Parametro("CALCULA_FRETE_AUTOMATICO", "0");
    Parametro("RETENCAO_ICMS_FRETE", "1");
    Parametro("RETENCAO_ICMS_FRETE_ALIQUOTA", "12");
    Parametro("RETENCAO_ICMS_FRETE_CFOP", "'6352'");
    Frete([&](Detalhe& d) {
      EXPECT_TRUE(d.ReterICMSFrete());
      EXPECT_TRUE(
          d.cxGrid1DBTableView1->GetColumnByFieldName("FRETE_VALOR_ICMS_RETENCAO")->Visible);
      d.DBEdit_ValorFrete->typeAndLeave("3,0864");
      EXPECT_EQ(d.MainTable->State(), dsEdit);
      d.B_Grava->userClick();
    });
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_DOUBLE_EQ(Pedido(30010, "VALOR_FRETE_PAGAR"), 1851.84);
    EXPECT_DOUBLE_EQ(Pedido(30011, "VALOR_FRETE_PAGAR"), 1234.56);
    EXPECT_DOUBLE_EQ(Romaneio3001("VALOR_FRETE").AsFloat(), 3086.40);
    EXPECT_DOUBLE_EQ(Romaneio3001("VALOR_FRETE_TABELA").AsFloat(), 3.0864);
    // Only the interstate order retains.
    EXPECT_DOUBLE_EQ(Pedido(30010, "FRETE_VALOR_ICMS_RETENCAO"), 0);
    EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_BASE_ICMS_RETENCAO"), c.base);
    EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_VALOR_SERVICO_RETENCAO"), c.base);
    EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_ALIQUOTA_ICMS_RETENCAO"), 12);
    EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_CFOP_RETENCAO"), 6352);
    EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_VALOR_ICMS_RETENCAO"), c.retido);
  }
}

TEST_F(FreteRomaneio, OrdersOfTheCompanysOwnStateRetainNothing) {
  db.exec("UPDATE VORTA_FIN.CLIENTE SET UF = 'MS'");
  Parametro("CALCULA_FRETE_AUTOMATICO", "0");
  Parametro("RETENCAO_ICMS_FRETE", "1");
  Parametro("RETENCAO_ICMS_FRETE_ALIQUOTA", "12");
  Frete([&](Detalhe& d) {
    EXPECT_FALSE(d.ReterICMSFrete());
    EXPECT_FALSE(d.cxGrid1DBTableView1->GetColumnByFieldName("FRETE_VALOR_ICMS_RETENCAO")->Visible);
    d.DBEdit_ValorFrete->typeAndLeave("1");
    d.B_Grava->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_DOUBLE_EQ(Pedido(30011, "VALOR_FRETE_PAGAR"), 400);
  EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_VALOR_ICMS_RETENCAO"), 0);
}

// The table's price and toll come into the romaneio when the screen opens;
// "Calcular Frete" charges price x gross weight plus the toll, split by weight.
TEST_F(FreteRomaneio, AutomaticFreightComesFromTheCarriersTable) {
  TabelaTransportadora();
  Parametro("CALCULA_FRETE_AUTOMATICO", "1");
  Frete([&](Detalhe& d) {
    EXPECT_EQ(d.lblValorFrete->Caption, "Valor Frete (Kg)");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_FRETE_TABELA")->AsFloat(), 0.25);
    EXPECT_TRUE(d.btnCalcularFrete->Enabled());
    ui.expectDlg(mtConfirmation, "Deseja calcular o frete ?").reply(mrYes);
    ui.expectDlg(mtInformation, "Frete Calculado !");
    d.btnCalcularFrete->userClick();
    EXPECT_DOUBLE_EQ(d.Q_ValorFrete->FieldByName("VALOR_FRETE")->AsFloat(), 300);
    d.B_Grava->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_DOUBLE_EQ(Pedido(30010, "VALOR_FRETE_PAGAR"), 180);
  EXPECT_DOUBLE_EQ(Pedido(30011, "VALOR_FRETE_PAGAR"), 120);
  EXPECT_DOUBLE_EQ(Romaneio3001("VALOR_FRETE").AsFloat(), 300);
  EXPECT_DOUBLE_EQ(Romaneio3001("VALOR_PEDAGIO").AsFloat(), 50);
}

TEST_F(FreteRomaneio, ClosingAndReopeningTheFreightRecordWhoAndWhen) {
  Parametro("CALCULA_FRETE_AUTOMATICO", "0");
  Frete([&](Detalhe& d) {
    EXPECT_EQ(d.btnFecharFrete->Caption, "Fechar Frete");
    ui.expectDlg(mtConfirmation, "Deseja fechar o cálculo do frete ?").reply(mrYes);
    d.btnFecharFrete->userClick();
    EXPECT_EQ(d.btnFecharFrete->Caption, "Reabrir Frete");
    EXPECT_FALSE(Romaneio3001("DATA_FECHAMENTO_FRETE").IsNull());
    EXPECT_EQ(Romaneio3001("USUARIO_FECHAMENTO_FRETE").AsString(),
              db.exec("SELECT USER FROM DUAL").Rows[0][0].AsString());

    ui.expectDlg(mtConfirmation, "Deseja desfazer o fechamento do cálculo do frete ?").reply(mrYes);
    d.btnFecharFrete->userClick();
    EXPECT_EQ(d.btnFecharFrete->Caption, "Fechar Frete");
    EXPECT_TRUE(Romaneio3001("DATA_FECHAMENTO_FRETE").IsNull());
    EXPECT_TRUE(Romaneio3001("USUARIO_FECHAMENTO_FRETE").IsNull());
  });
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(FreteRomaneio, WithoutTheRightTheFreightCannotBeClosed) {
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_FECHAMENTO_FRETE_VENDA = 0");
  for (const char* automatico : {"0", "1"}) {
    SCOPED_TRACE(automatico);
    Parametro("CALCULA_FRETE_AUTOMATICO", automatico);
    Frete([&](Detalhe& d) {
      EXPECT_FALSE(d.btnFecharFrete->Enabled());
      if (automatico[0] == '1') {
        EXPECT_FALSE(d.btnCalcularFrete->Enabled());
        // The client freight and allocation columns stay editable.
        EXPECT_TRUE(
            d.cxGridAutomaticoDBTableView1->GetColumnByFieldName("RATEIO_FRETE")->Options.Editing);
        EXPECT_FALSE(d.tbsFrete->Enabled());
      }
    });
    EXPECT_TRUE(takeErrors().empty());
  }
}

struct Recusa {
  const char* nome;
  const char* automatico;
  const char* preparo;  // SQL run before the screen opens ("" for none)
  bool calcular;        // "Calcular Frete" (else "Fechar Frete")
  TMsgDlgType tipo;
  const char* mensagem;
};

class RecusaFrete : public FreteRomaneio, public ::testing::WithParamInterface<Recusa> {};

TEST_P(RecusaFrete, RefusesAndWritesNothing) {
  const Recusa& c = GetParam();
  Parametro("CALCULA_FRETE_AUTOMATICO", c.automatico);
  TabelaTransportadora(std::string(c.nome) == "WeightBandTable" ? "K" : "P");
  if (*c.preparo) db.exec(c.preparo);
  auto pedidos = [this] {
    return db.exec("SELECT * FROM VORTA_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO").Rows;
  };
  const auto antes = pedidos();
  const Variant fechamento = Romaneio3001("DATA_FECHAMENTO_FRETE");
  Frete([&](Detalhe& d) {
    if (c.calcular) {
      d.MainTable->FieldByName("VALOR_FRETE_TABELA")
          ->SetValue(std::string(c.nome) == "ZeroPrice" ? Variant(0.0) : Variant(0.25));
      ui.expectDlg(mtConfirmation, "Deseja calcular o frete ?").reply(mrYes);
      ui.expectDlg(c.tipo, c.mensagem);
      // A closed freight has the button disabled; the handler still refuses.
      Application().Dispatch([&] { d.b_CalcularFreteClick(nullptr); });
    } else {
      d.MainTable
          ->FieldByName(std::string(c.nome) == "NoCarrier" ? "SEQUENCIAL_TRANSPORTADORA"
                                                           : "CODIGO_VEICULO")
          ->SetValue(Variant());
      ui.expectDlg(c.tipo, c.mensagem);
      d.btnFecharFrete->userClick();
    }
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(pedidos(), antes);
  EXPECT_EQ(Romaneio3001("DATA_FECHAMENTO_FRETE").IsNull(), fechamento.IsNull());
}

const Recusa kRecusas[] = {
    // The weight-band table is refused even on a closed freight.
    {"WeightBandTable", "1", "UPDATE VORTA_VEN.ROMANEIO SET DATA_FECHAMENTO_FRETE = 45000", true,
     mtError,
     "ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado "
     "somente no programa de Fechamento Frete Venda."},
    {"ClosedFreight", "1", "UPDATE VORTA_VEN.ROMANEIO SET DATA_FECHAMENTO_FRETE = 45000", true,
     mtError,
     "ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta "
     "operação deverá ser desfeito o fechamento do mesmo !"},
    {"ZeroPrice", "1", "", true, mtError,
     "ATENÇÃO: Para calcular o frete é necessário informar o Valor Frete (Kg), existente no "
     "quadro \"Fretes\" !"},
    {"NoCarrier", "0", "", false, mtWarning,
     "Atenção! É necessário informar a Transportadora. Por favor verifique."},
    {"NoVehicle", "0", "", false, mtWarning,
     "Atenção! É necessário informar o Veículo. Por favor verifique."},
};

INSTANTIATE_TEST_SUITE_P(Casos, RecusaFrete, ::testing::ValuesIn(kRecusas),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FreteRomaneio, ManualFreightNeedsAVehicle) {
  Parametro("CALCULA_FRETE_AUTOMATICO", "0");
  Frete([&](Detalhe& d) {
    d.MainTable->FieldByName("CODIGO_VEICULO")->SetValue(Variant());
    ui.expectDlg(mtWarning, "ATENÇÃO! É necessário informar o veículo.");
    d.DBEdit_ValorFrete->typeAndLeave("2");
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_DOUBLE_EQ(Pedido(30011, "VALOR_FRETE_PAGAR"), 0);
}

// A container freight different from the romaneio's is offered; taking it
// puts it on the romaneio.
TEST_F(FreteRomaneio, TheContainersFreightIsOfferedWhenItDiffers) {
  db.exec(
      "INSERT INTO VORTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, "
      "VALOR_FRETE) VALUES (1, 30010, 'C-1', 500)");
  Parametro("CALCULA_FRETE_AUTOMATICO", "0");
  Frete([&](Detalhe& d) {
    ui.expectBox(
          "O Valor do Frete informado no Container(500,0000) está diferente do valor informado "
          "no Fechamento dessa tela(0,0000).\rDeseja usar o valor informado no Container?")
        .reply(IDYES);
    d.validarFreteContainer(false);
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_FRETE")->AsFloat(), 500);
    // Equal values ask nothing.
    d.validarFreteContainer(false);
  });
  EXPECT_TRUE(takeErrors().empty());
}

}  // namespace
}  // namespace vorta
