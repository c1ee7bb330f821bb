#include <cstdlib>
#include <memory>
#include <utility>

#include "database/packages/FramePackages.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/tests/FrameTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Packages.h"
#include "platform/os/Files.h"

namespace vorta {
namespace {

class DataModuleTest : public FrameTest {};

TEST_F(DataModuleTest, StartsAsTheSharedDataBase) {
  TDatabase* database1 = DataModule_Library->Database1;
  EXPECT_EQ(Session().FindDatabase("Data_Base"), database1);
  EXPECT_EQ(database1->Params.Value("SERVER NAME"), db.uri());
  EXPECT_FALSE(DataModule_Library->cxLocalizer.Active());
  EXPECT_DOUBLE_EQ(kInicio, EncodeDateTime(2024, 3, 15, 10, 0, 0, 0));
}

TEST_F(DataModuleTest, SetEmpresaMakesTheSessionCompany) {
  DataModule_Library->SetEmpresa(7);
  EXPECT_EQ(db.connection().SessionValue(kSessionEmpresa).AsFloat(), 7.0);
}

// What DBSync leaves: a connection a screen opens with a typed user and
// password (the login confirmations) is judged by the host's user store.
TEST_F(DataModuleTest, SecondConnectionsLogInOnlyWithTheUsersPassword) {
  db.addUser("MARIA", "s3nh@");
  auto login = [&](const char* user, const char* password) {
    auto second = std::make_unique<TDatabase>();
    second->Params = DataModule_Library->Database1->Params;
    second->Options = DataModule_Library->Database1->Options;
    second->Params.SetValue("USER NAME", user);
    second->Params.SetValue("PASSWORD", password);
    second->Open();
    return second;
  };
  auto ok = login("MARIA", "s3nh@");
  ASSERT_TRUE(ok->Connected());
  EXPECT_EQ(ok->Handle()->Run("SELECT USER FROM DUAL").Rows[0][0].AsString(), "MARIA");
  for (auto [user, password] : {std::pair{"MARIA", "errada"}, std::pair{"MARIA", ""},
                                std::pair{"NINGUEM", "s3nh@"}, std::pair{"", ""}}) {
    try {
      login(user, password);
      ADD_FAILURE() << user << " logged in with \"" << password << "\"";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.OracleCode(), 1017) << user;
    }
  }
}

// The module's own connection: what the preparation statements did, seen
// through stand-ins that record their calls.
class AfterConnectTest : public FrameTest {
 protected:
  AfterConnectTest() {
    registry = PackageRegistry::Global();
    registry.Register({"VORTA.SET_NLS_PARAMETERS", true, ftUnknown,
                       [this](Connection&, std::vector<PackageArg>&) -> Variant {
                         ++nls;
                         if (nlsFalha) throw EDatabaseError(6550, "ORA-06550: falha NLS");
                         return Variant();
                       }});
    registry.Register({"VORTA.PKG_VORTA.SET_EMPRESA", true, ftUnknown,
                       [this](Connection&, std::vector<PackageArg>& args) -> Variant {
                         empresas.push_back(args.at(0).Value.AsFloat());
                         return Variant();
                       }});
    db.addUser("BALCAO", "segredo");
    TDatabase& database1 = *DataModule_Library->Database1;
    database1.SetHandle(nullptr);
    database1.Params.Clear();
    database1.Params.SetValue("SERVER NAME", db.uri());
    database1.Params.SetValue("USER NAME", "BALCAO");
    database1.Params.SetValue("PASSWORD", "segredo");
    database1.Options.Packages = &registry;
    setenv("VORTA_ROLE_PASSWORD", "ROLE29SENHA", 1);
  }
  void TearDown() override {
    unsetenv("VORTA_ROLE_PASSWORD");
    FrameTest::TearDown();
  }

  PackageRegistry registry;
  int nls = 0;
  bool nlsFalha = false;
  std::vector<double> empresas;
};

TEST_F(AfterConnectTest, PreparesTheSessionWithTheDefaultCompany) {
  struct Caso {
    const char* parametro;  // nullptr: absent
    double empresa;
  };
  for (Caso c : {Caso{nullptr, 1}, Caso{"abc", 1}, Caso{"7", 7}, Caso{"2,5", 2.5}}) {
    TDatabase& database1 = *DataModule_Library->Database1;
    database1.Close();
    empresas.clear();
    nls = 0;
    database1.Params.SetValue("DEFAULT COMPANY", c.parametro ? c.parametro : "");
    database1.Open();
    EXPECT_TRUE(database1.Connected());
    EXPECT_EQ(nls, 1);
    EXPECT_EQ(empresas, std::vector<double>{c.empresa}) << (c.parametro ? c.parametro : "(none)");
  }
}

TEST_F(AfterConnectTest, AFailingStatementStopsTheRestAndTheConnection) {
  nlsFalha = true;
  TDatabase& database1 = *DataModule_Library->Database1;
  try {
    database1.Open();
    FAIL() << "connected";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.OracleCode(), 6550);
  }
  EXPECT_EQ(nls, 1);
  EXPECT_TRUE(empresas.empty());
  EXPECT_FALSE(database1.Connected());
}

TEST_F(AfterConnectTest, TheRolePasswordIsCheckedAndNeverShown) {
  for (const char* senha : {"", "X' OR 1=1 --"}) {
    if (*senha) {
      setenv("VORTA_ROLE_PASSWORD", senha, 1);
    } else {
      unsetenv("VORTA_ROLE_PASSWORD");
    }
    TDatabase& database1 = *DataModule_Library->Database1;
    try {
      database1.Open();
      ADD_FAILURE() << "connected with '" << senha << "'";
    } catch (const EDatabaseError& e) {
      if (*senha) {
        EXPECT_EQ(std::string(e.what()).find(senha), std::string::npos) << e.what();
      }
    }
    EXPECT_EQ(nls, 0);
    EXPECT_FALSE(database1.Connected());
  }
}

TEST_F(DataModuleTest, GridTranslationFileChoosesItsSecondLanguageOrTheOnlyOne) {
  struct Caso {
    const char* texto;  // nullptr: no file
    bool ativo;
    std::string idioma;
  };
  std::string arquivo = Folders::TempFolder() + "traducaodevexpress.ini";
  for (Caso c : {Caso{nullptr, false, ""},
                 Caso{"[Portuguese]\nsdxGridNoDataInfo=Sem dados\n", true, "Portuguese"},
                 Caso{"[English]\nA=a\n[Portuguese (Brazil)]\nA=b\n[Spanish]\nA=c\n", true,
                      "Portuguese (Brazil)"}}) {
    DeleteFile(arquivo);
    if (c.texto) WriteFileText(arquivo, c.texto);
    auto modulo = Create<TDataModule_Library>();
    modulo->CarregaTraducaoGrid(arquivo);
    EXPECT_EQ(modulo->cxLocalizer.Active(), c.ativo);
    EXPECT_EQ(modulo->cxLocalizer.Language(), c.idioma);
  }
  DeleteFile(arquivo);
}

}  // namespace
}  // namespace vorta
